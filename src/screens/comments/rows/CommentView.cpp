/*
 * Turns one comment into the strings and flags that its row binds to, and passes the row's taps on
 * to the service or the section. Init and every refresh end in Show, which replaces the whole
 * comment, announces it and has the author drawn. A like changes nothing here by itself: the
 * service's signal comes back through HandleChanges, which fetches the comment and shows the
 * answer. Two guards keep this in order: one flow admits a single toggle at a time, and one
 * cancellation source lets only the latest fetch reach the row.
 */
#include "screens/comments/rows/CommentView.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "core/Text.h"
#include "screens/comments/rows/CommentRows.h"
#include "services/foundation/TimeFormatter.h"

namespace {

// However quickly the backend answers, the second tap of a double tap is no second toggle.
constexpr double kDoubleTapSeconds = 0.4;

QString Counter(qsizetype count) {
    // No reaction gives an empty text, not "0"; 3 gives "3".
    return count == 0 ? QString() : QString::number(count);
}

}  // namespace

CommentView::CommentView(CommentRows& rows, QObject* parent) : QObject(parent), _rows(rows), _author(rows, this) {
    connect(&rows.Comments(), &CommentsService::OnLike, this, &CommentView::HandleChanges);
    connect(&rows.Comments(), &CommentsService::OnReply, this, &CommentView::HandleChanges);
    // Dates and names depend on the language, so every bound property is read again.
    connect(&rows, &CommentRows::changed, this, &CommentView::changed);
}

Task<> CommentView::Init(CommentData comment, bool replyView) {
    // A fetch of the comment shown before must not come back over this one.
    _fill.Renew();
    _isReply = replyView;
    return Show(std::move(comment));
}

Task<> CommentView::Show(CommentData comment) {
    _comment = std::move(comment);
    // Announced before the author is drawn, so the text and counters do not wait for it.
    emit changed();
    return _author.RenderAsync(_comment.userId, _comment.username, _comment.avatarId, _comment.frameId);
}

QString CommentView::Date() const {
    return Shows() ? TimeFormatter::FormatTimestamp(_comment.timestamp) : QString();
}

QString CommentView::Likes() const {
    return Counter(_comment.likes.size());
}

QString CommentView::Dislikes() const {
    return Counter(_comment.dislikes.size());
}

QString CommentView::Replies() const {
    return Counter(_comment.replies.size());
}

bool CommentView::Liked() const {
    return _rows.LikedByPlayer(_comment);
}

void CommentView::Like() {
    // Like and Dislike share one flow, so neither can start while the other runs. On an empty row
    // the guard is simply let go.
    if (auto toggle = _toggling.TryEnter(); toggle && Shows()) ToggleLikeAsync(true, std::move(toggle));
}

void CommentView::Dislike() {
    if (auto toggle = _toggling.TryEnter(); toggle && Shows()) ToggleLikeAsync(false, std::move(toggle));
}

void CommentView::OpenReplies() {
    if (OnRepliesPressed && Shows()) OnRepliesPressed(_comment);
}

void CommentView::Manage() {
    if (OnManagePressed && Shows()) OnManagePressed(_comment);
}

void CommentView::HandleChanges(const QString& novelId, const QString& commentId) {
    if (CommentRows::IsChangeOf(_comment, novelId, commentId)) RefreshAsync();
}

bool CommentView::LeaveOutBlocked() {
    const qsizetype replies = _comment.replies.size();
    const bool gone = _rows.Comments().LeaveOutBlocked(_comment);
    // The service edits the comment in place, so a smaller number of replies is the sign that the
    // counter must be read again.
    if (_comment.replies.size() != replies) emit changed();
    return gone;
}

// The unnamed guard lives as long as the coroutine does, and that is what keeps the flow closed to
// further taps.
Task<> CommentView::ToggleLikeAsync(bool isLike, Flow::Guard) {
    // Started before the call, so the two waits overlap: an answer after 0.1 s still holds the
    // flow for 0.4 s, and one after 2 s holds it for 2 s, not 2.4 s.
    const Task<> doubleTap = DelayReal(kDoubleTapSeconds);
    try {
        // The change it makes has every row of the comment fetch it again, this one included.
        co_await _rows.Comments().ToggleLike(_comment.novelId, _comment.commentId, isLike);
    } catch (const std::exception& error) {
        Log::Warning(Format("CommentView: unable to toggle a like. {0}", error));
    }
    co_await doubleTap;
}

Task<> CommentView::RefreshAsync() {
    // Renewing cancels the fetch before it, so two changes in a row show only the later answer,
    // whichever arrives first.
    const auto fill = _fill.Renew();
    auto fresh = co_await _rows.TryFetchAgainAsync(_comment);
    if (fill.IsCancelled() || !fresh) co_return;
    co_await Show(std::move(*fresh));
}
