/*
 * Keeps the rows of the replies view in step with the comment on top. ShowAsync compares the
 * comment's replies with a map from reply id to row, so known replies keep their rows, new ones
 * get one and the rest are dropped. The ordered list that the view reads is rebuilt from the
 * comment each time, as the map has no order. Rows are always taken out of both and announced
 * before they are deleted.
 */
#include "screens/comments/section/CommentReplies.h"

CommentReplies::CommentReplies(CommentRows& rows) : _commentRows(rows), _rootComment(rows) {
    _rootComment.OnRepliesPressed = [this](const CommentData& comment) {
        // Looked up at the press, so the section may set its handlers after this object is built.
        if (onRepliesPressed) onRepliesPressed(comment);
    };
    _rootComment.OnManagePressed = [this](const CommentData& comment) {
        if (onManagePressed) onManagePressed(comment);
    };
}

bool CommentReplies::Shows(const QString& commentId) const {
    // An empty id must not match a top row that has no comment yet.
    return !commentId.isEmpty() && _rootComment.Comment().commentId == commentId;
}

Task<> CommentReplies::ShowAsync(CommentData comment, bool toEnd) {
    std::vector<Task<>> drawn = {EndOf(_rootComment.Init(comment, true))};
    // With rows for a, b and c and a comment that now has b, c and d, this takes out a; the loop
    // then reuses b and c and makes d.
    const QList<ReplyView*> stale = TakeRowsMissingFrom(comment);
    _rows.clear();
    for (const auto& [id, reply] : comment.replies) {
        // A new id is entered with a null row, which the assignment below fills through this
        // reference. Nothing may be added to the map until then, or the reference could dangle.
        ReplyView*& row = _replyMap[id];
        if (!row) {
            row = MakeRow();
            // Only new rows are drawn; a kept row is not given the refreshed comment.
            drawn.push_back(EndOf(row->Init(comment, reply)));
        }
        _rows << row;
    }
    emit rowsChanged();
    Drop(stale);
    co_await WhenAll(std::move(drawn));
    if (toEnd) emit scrollToEnd();
}

bool CommentReplies::LeaveOutBlocked() {
    if (_rootComment.LeaveOutBlocked()) return true;
    // The call above has already removed the blocked players' replies from the top comment, so
    // their rows now count as missing.
    const QList<ReplyView*> stale = TakeRowsMissingFrom(_rootComment.Comment());
    if (stale.isEmpty()) return false;
    _rows.removeIf([&](ReplyView* row) { return stale.contains(row); });
    emit rowsChanged();
    Drop(stale);
    return false;
}

QList<ReplyView*> CommentReplies::TakeRowsMissingFrom(const CommentData& comment) {
    QStringList ids;
    for (const auto& [id, reply] : comment.replies) ids << id;
    QList<ReplyView*> stale;
    for (auto row = _replyMap.begin(); row != _replyMap.end();) {
        if (ids.contains(row.key())) {
            ++row;
        } else {
            stale << row.value();
            // Erasing gives the next entry, so only the other branch steps forward.
            row = _replyMap.erase(row);
        }
    }
    return stale;
}

ReplyView* CommentReplies::MakeRow() {
    auto* row = new ReplyView(_commentRows, this);
    row->OnReplyPressed = [this](const CommentData& comment, const ReplyData* reply) {
        if (onReplyPressed) onReplyPressed(comment, reply);
    };
    row->OnManagePressed = [this](const CommentData& comment, const QString& replyId) {
        if (onReplyManagePressed) onReplyManagePressed(comment, replyId);
    };
    return row;
}

void CommentReplies::Clear() {
    const QList<ReplyView*> stale = _replyMap.values();
    _replyMap.clear();
    _rows.clear();
    emit rowsChanged();
    Drop(stale);
}

// After the views that showed them, whose deletion the change has asked for.
void CommentReplies::Drop(const QList<ReplyView*>& rows) {
    for (ReplyView* row : rows) row->deleteLater();
}
