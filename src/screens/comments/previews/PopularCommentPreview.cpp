/*
 * Holds one comment for display and keeps it current. A like or reply signal that concerns it
 * starts a new fetch, whose result goes back in through Init. Init, Clear and RefreshAsync renew
 * the same cancellation source, so a fetch overtaken by any of them is ignored.
 */
#include "screens/comments/previews/PopularCommentPreview.h"

#include "screens/comments/rows/CommentRows.h"

PopularCommentPreview::PopularCommentPreview(CommentRows& rows, QObject* parent)
    : QObject(parent), _rows(rows), _author(rows, this) {
    connect(&rows.Comments(), &CommentsService::OnLike, this, &PopularCommentPreview::HandleChanges);
    connect(&rows.Comments(), &CommentsService::OnReply, this, &PopularCommentPreview::HandleChanges);
}

void PopularCommentPreview::Init(CommentData comment) {
    _comment = std::move(comment);
    _ready = true;
    emit changed();
    _fill.Renew();
    _author.RenderAsync(_comment.userId, _comment.username, _comment.avatarId, _comment.frameId);
}

void PopularCommentPreview::Reset() {
    _ready = false;
    emit changed();
}

void PopularCommentPreview::Clear() {
    // A fetch still under way would otherwise fill the emptied slot again.
    _fill.Renew();
    _comment = {};
    Reset();
}

bool PopularCommentPreview::Liked() const {
    return _rows.LikedByPlayer(_comment);
}

void PopularCommentPreview::HandleChanges(const QString& novelId, const QString& commentId) {
    if (CommentRows::IsChangeOf(_comment, novelId, commentId)) RefreshAsync();
}

Task<> PopularCommentPreview::RefreshAsync() {
    const auto fill = _fill.Renew();
    auto fresh = co_await _rows.TryFetchAgainAsync(_comment);
    // If the fetch brings nothing, the comment held so far stays as it is.
    if (!fill.IsCancelled() && fresh) Init(std::move(*fresh));
}
