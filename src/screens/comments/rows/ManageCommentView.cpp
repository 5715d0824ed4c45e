/*
 * Runs the sheet for one comment or reply, from opening to the signal that tells the section what
 * has gone. OpenManageWindow fixes the target and whether the player wrote it, and Delete and
 * Report each act on one side of that answer. A deletion passes through the confirmation dialog,
 * then the flow guard, then the service, and closes the sheet only when it has succeeded. A
 * reply's deletion also fetches its comment again, since the listener needs the comment as it now
 * stands.
 */
#include "screens/comments/rows/ManageCommentView.h"

#include "core/Log.h"
#include "core/Text.h"
#include "novel/uis/Navigator.h"
#include "screens/comments/rows/CommentRows.h"
#include "screens/shared/ConfirmationUI.h"
#include "screens/shared/Translate.h"
#include "ui/widgets/ToastUI.h"

namespace {

// Works on its own copy, so the caller's comment keeps the reply.
CommentData WithoutReply(CommentData comment, const QString& replyId) {
    comment.replies.removeIf([&](const auto& entry) { return entry.first == replyId; });
    return comment;
}

}  // namespace

ManageCommentView::ManageCommentView(CommentRows& rows, QObject* parent) : QObject(parent), _rows(rows) {}

void ManageCommentView::OpenManageWindow(CommentData comment, QString replyId) {
    // Must come before the moves below, which empty both arguments.
    _mine = CommentsUtils::IsYoursCommentOrReply(comment, replyId);
    _comment = std::move(comment);
    _replyId = std::move(replyId);
    emit changed();
    _panel.ShowPanel();
}

void ManageCommentView::Delete() {
    auto* dialog = _rows.Navigator().Find<ConfirmationUI>();
    if (!_mine || Deleting() || !dialog) return;
    // The dialog may be answered after this view is gone or shows another target. The pointer
    // turns null in the first case, and the copies keep the deletion on what was asked about in
    // the second.
    const auto confirmed = [view = QPointer(this), comment = _comment, replyId = _replyId] {
        if (!view) return;
        view->_rows.Navigator().Hide<ConfirmationUI>();
        // Entered only on confirmation, so a dismissed dialog leaves no deletion running. A second
        // confirmation gets no guard and does nothing.
        if (auto deleting = view->_deleting.TryEnter()) view->DeleteCommentAsync(comment, replyId, std::move(deleting));
    };
    const QString kind = IsReply() ? "reply" : "comment";
    dialog->ShowConfirmPopup(Translate("Comments/delete_" + kind + "_title"),
                             Translate("Comments/delete_" + kind + "_text"), Translate("Comments/delete"),
                             CurrencyType::None, confirmed, {}, 0);
}

void ManageCommentView::Report() {
    if (_mine) return;
    ReportCommentAsync(_comment, _replyId);
    _panel.ClosePanel();
}

Task<> ManageCommentView::DeleteCommentAsync(CommentData comment, QString replyId, Flow::Guard) {
    try {
        if (replyId.isEmpty()) {
            co_await _rows.Comments().TryDeleteComment(comment.novelId, comment.commentId);
            emit OnCommentDeleted();
        } else {
            co_await DeleteReplyAsync(comment, replyId);
        }
        // A failure skips this, so the sheet stays open for another try.
        _panel.ClosePanel();
    } catch (const std::exception& error) {
        Log::Warning(Format("ManageCommentView: unable to delete a comment. {0}", error));
        ToastUI::ShowLocalized("Comments/delete_failed");
    }
}

Task<> ManageCommentView::DeleteReplyAsync(CommentData comment, QString replyId) {
    // A failure here goes on to DeleteCommentAsync, which shows the toast. Only the fetch after it
    // has a catch of its own, because by then the deletion has succeeded.
    co_await _rows.Comments().TryDeleteReply(comment.novelId, comment.commentId, replyId);
    std::optional<CommentData> after;
    try {
        after = co_await _rows.FetchAgainAsync(comment);
    } catch (const std::exception&) {
        // The reply is gone all the same.
        after = WithoutReply(comment, replyId);
    }
    if (after) {
        emit OnReplyDeleted(*after);
    } else {
        emit OnCommentDeleted();  // and so is its comment
    }
}

Task<> ManageCommentView::ReportCommentAsync(CommentData comment, QString replyId) {
    // No coroutine of its own: the service's task is handed straight back. An empty reply id
    // chooses the comment, as it does for deletion.
    if (replyId.isEmpty()) return _rows.Comments().ReportComment(comment.novelId, comment.commentId);
    return _rows.Comments().ReportReply(comment.novelId, comment.commentId, replyId);
}
