/*
 * Loads a story's comments and makes a row for each, with a cancellation token that marks which
 * load is current. LoadAsync empties the list, waits for the service, and checks the token before
 * it touches the rows again. SetRows is the one place where rows are replaced and the old ones
 * deleted.
 */
#include "screens/comments/section/CommentsList.h"

#include "core/Log.h"
#include "core/Text.h"
#include "screens/comments/rows/CommentRows.h"

CommentsList::CommentsList(CommentRows& rows) : _commentRows(rows) {}

Task<std::optional<qsizetype>> CommentsList::LoadAsync(int storyId) {
    const CancellationToken load = _load.Renew();
    const auto spinner = _loading.Enter();
    SetFailed(false);
    // The previous rows go before the request, so a failed load leaves none of them behind.
    SetRows({});
    QList<CommentData> comments;
    try {
        comments = co_await _commentRows.Comments().GetAllCommentsByNovel(storyId);
    } catch (const std::exception& error) {
        Log::Warning(Format("CommentsList: unable to load the comments of story {0}. {1}", storyId, error));
        // An overtaken load must not mark the newer one as failed.
        if (!load.IsCancelled()) SetFailed(true);
        co_return std::nullopt;
    }
    if (load.IsCancelled()) co_return std::nullopt;

    QList<CommentView*> rows;
    std::vector<Task<>> drawn;
    for (const CommentData& comment : comments) {
        auto* row = new CommentView(_commentRows, this);
        // Copied when the row is made, so the section must set both handlers before the first
        // load.
        row->OnRepliesPressed = onRepliesPressed;
        row->OnManagePressed = onManagePressed;
        drawn.push_back(EndOf(row->Init(comment, false)));
        rows << row;
    }
    SetRows(rows);
    co_await WhenAll(std::move(drawn));
    // Asked again, because a newer load or a Clear may have come while the rows were drawn.
    co_return load.IsCancelled() ? std::nullopt : std::optional(comments.size());
}

void CommentsList::Clear() {
    _load.Cancel();
    SetFailed(false);
    SetRows({});
}

void CommentsList::LeaveOutBlocked() {
    QList<CommentView*> kept = _rows;
    // Every row is asked, kept ones too, since the call also trims their replies.
    kept.removeIf([](CommentView* row) { return row->LeaveOutBlocked(); });
    if (kept.size() != _rows.size()) SetRows(kept);
}

void CommentsList::SetRows(QList<CommentView*> rows) {
    const QList<CommentView*> old = std::exchange(_rows, std::move(rows));
    emit rowsChanged();
    // After the views that showed them, whose deletion the change has asked for.
    for (CommentView* row : old) {
        // When A, B and C become A and C, only B is deleted.
        if (!_rows.contains(row)) row->deleteLater();
    }
}

void CommentsList::SetFailed(bool failed) {
    if (std::exchange(_failed, failed) != failed) emit changed();
}
