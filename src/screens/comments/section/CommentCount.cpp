/*
 * Keeps the text of one story's comment count, filled either by its own request or by a list that
 * others have loaded. Both ways end in Show, and a number handed in through Set cancels the
 * request still under way.
 */
#include "screens/comments/section/CommentCount.h"

#include "core/Log.h"
#include "core/Text.h"
#include "screens/shared/tile/LikesFormat.h"
#include "services/social/CommentsService.h"

CommentCount::CommentCount(CommentsService& comments) : _comments(comments) {}

void CommentCount::Refresh(int storyId) {
    _storyId = storyId;
    LoadAsync(storyId, _request.Renew());
}

void CommentCount::Set(int storyId, qsizetype count) {
    // With story 5 current, a late list of story 3 is ignored.
    if (storyId != _storyId) return;
    _request.Cancel();
    Show(LikesFormat::MakeShorterLong(count));
}

Task<> CommentCount::LoadAsync(int storyId, CancellationToken request) {
    // Clears the old number first, so a failure leaves an empty text and not another story's
    // count.
    Show({});
    const auto spinner = _loading.Enter();
    try {
        const QList<CommentData> all = co_await WithCancellation(_comments.GetAllCommentsByNovel(storyId), request);
        Show(LikesFormat::MakeShorterLong(all.size()));
    } catch (const std::exception& error) {
        Log::Warning(Format("CommentCount: unable to count the comments of story {0}. {1}", storyId, error));
    }
}

void CommentCount::Show(const QString& text) {
    _text = text;
    emit changed();
}
