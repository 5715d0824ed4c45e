/*
 * Holds one reply together with its comment, gives the row its texts, and hands both on when the
 * player answers or manages it. The getters check for a missing reply because the row exists, and
 * can be read, before Init.
 */
#include "screens/comments/rows/ReplyView.h"

#include "screens/comments/rows/CommentRows.h"
#include "services/foundation/TimeFormatter.h"

ReplyView::ReplyView(CommentRows& rows, QObject* parent) : QObject(parent), _author(rows, this) {
    connect(&rows, &CommentRows::changed, this, &ReplyView::changed);
}

Task<> ReplyView::Init(CommentData comment, std::shared_ptr<ReplyData> reply) {
    _comment = std::move(comment);
    // A null reply becomes an empty one, so the author can be drawn below without a check.
    _reply = reply ? std::move(reply) : std::make_shared<ReplyData>();
    emit changed();
    return _author.RenderAsync(_reply->userId, _reply->username, _reply->avatarId, _reply->frameId);
}

QString ReplyView::GetReplyId() const {
    // The reply data carries no id here; it is looked up in the comment by the reply object
    // itself, so both must come from the same comment.
    return CommentsUtils::GetReplyId(_comment, _reply.get());
}

QString ReplyView::Text() const {
    return _reply ? _reply->text : QString();
}

QString ReplyView::Date() const {
    return _reply ? TimeFormatter::FormatTimestamp(_reply->timestamp) : QString();
}

int ReplyView::Level() const {
    return _reply ? _reply->playerLevel : 0;
}

bool ReplyView::CompletedNovel() const {
    return _reply && _reply->completedNovel;
}

void ReplyView::Reply() {
    // The handler gets a bare pointer; ownership stays with this row and whoever else shares the
    // reply.
    if (OnReplyPressed && _reply) OnReplyPressed(_comment, _reply.get());
}

void ReplyView::Manage() {
    if (OnManagePressed && _reply) OnManagePressed(_comment, GetReplyId());
}
