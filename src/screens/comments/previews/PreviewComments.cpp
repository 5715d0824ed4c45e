/*
 * Picks the popular comments and the stories to offer, and hands the comments to a fixed set of
 * previews. Init stores the whole list before ranking it, because LeaveOutBlocked later filters
 * that list and ranks what remains. Fail leaves the previews alone and sets just the flag and the
 * story's part.
 */
#include "screens/comments/previews/PreviewComments.h"

#include "screens/comments/rows/CommentRows.h"
#include "services/player/StoriesStateExtensions.h"
#include "ui/paging/VerticalSwipeContainer.h"

PreviewComments::PreviewComments(CommentRows& rows, ui::VerticalSwipeContainer& swipe, QObject* parent)
    : QObject(parent), _rows(rows), _swipe(swipe) {
    // Made once and reused by later fills, as the `previews` property is declared constant.
    for (int i = 0; i < kSlots; ++i) _previews.append(new PopularCommentPreview(rows, this));
}

void PreviewComments::Reset() {
    _comments.clear();
    _filled = false;
    _shown = 0;
    _failed = false;
    for (auto* preview : _previews) preview->Reset();
    emit changed();
}

void PreviewComments::Fail(const Story& novel) {
    _failed = true;
    ShowStory(novel);
}

QList<CommentData> PreviewComments::MostPopular(const QList<CommentData>& comments, int count) {
    const auto score = [](const CommentData& comment) { return comment.likes.size() + comment.replies.size(); };
    QList<CommentData> popular = comments;
    // Stable, so that equal scores keep the order they came in. Scores 2, 5, 5, 1 with a count of
    // 3 give the first 5, the second 5, then 2.
    std::ranges::stable_sort(popular, std::greater{}, score);
    // The smaller number, since a resize beyond the list would pad it with empty comments.
    popular.resize(std::min<qsizetype>(count, popular.size()));
    return popular;
}

void PreviewComments::Init(const Story& novel, const QList<CommentData>& comments) {
    _comments = comments;
    _filled = true;
    _failed = false;
    ShowPopular();
    ShowStory(novel);
}

void PreviewComments::ShowStory(const Story& novel) {
    _title = novel.title;
    // Those recommended leave out the story last played, which need not be this one.
    _recommended.clear();
    // One more than there are places, to make up for this story if it is among them. Of 4, 7, 9, 2
    // with story 7 on view, 4, 9 and 2 remain; without it in the list, the size test drops the
    // fourth.
    for (const Story& story : StoriesStateExtensions::GetRecommendedStories(kSlots + 1)) {
        if (story.id != novel.id && _recommended.size() < kSlots) _recommended.append(story.id);
    }
    emit changed();
}

void PreviewComments::ShowPopular() {
    const QList<CommentData> popular = MostPopular(_comments, kSlots);
    _shown = int(popular.size());
    for (qsizetype i = 0; i < kSlots; ++i) {
        if (i < popular.size()) {
            _previews[i]->Init(popular[i]);
        } else {
            _previews[i]->Clear();
        }
    }
}

void PreviewComments::LeaveOutBlocked() {
    bool left = false;
    QList<CommentData> kept;
    // A copy, because it may be swapped for a preview's newer one and may lose replies below.
    for (CommentData comment : _comments) {
        // A preview may have fetched its comment again since the fill.
        for (const PopularCommentPreview* preview : _previews) {
            if (preview->CommentId() == comment.commentId) comment = preview->Comment();
        }
        const qsizetype replies = comment.replies.size();
        if (_rows.Comments().LeaveOutBlocked(comment)) {
            left = true;
        } else {
            // Lost replies lower a comment's score, so they call for a new ranking just as a lost
            // comment does.
            left |= comment.replies.size() != replies;
            kept << std::move(comment);
        }
    }
    // After a reset the stored list is empty and the method ends here, so the waiting previews
    // stay as they are.
    if (!left) return;
    _comments = std::move(kept);
    ShowPopular();
    emit changed();
}

StoryTiles* PreviewComments::Tiles() const {
    return _rows.Tiles();
}

void PreviewComments::PreviewPressed() {
    // Calling an empty `std::function` would throw.
    if (OnPreviewPressed) OnPreviewPressed();
}

void PreviewComments::StoryPressed() {
    _swipe.OpenBottom();
}
