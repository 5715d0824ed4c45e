#include "screens/comments/previews/PreviewComments.h"

#include "screens/comments/rows/CommentRows.h"
#include "services/player/StoriesStateExtensions.h"
#include "ui/paging/VerticalSwipeContainer.h"

PreviewComments::PreviewComments(CommentRows& rows, ui::VerticalSwipeContainer& swipe, QObject* parent)
    : QObject(parent), _rows(rows), _swipe(swipe) {
    for (int i = 0; i < kSlots; ++i) _previews.append(new PopularCommentPreview(rows, this));
}

void PreviewComments::Reset() {
    _comments.clear();
    for (auto* preview : _previews) preview->Reset();
}

QList<CommentData> PreviewComments::MostPopular(const QList<CommentData>& comments, int count) {
    const auto score = [](const CommentData& comment) { return comment.likes.size() + comment.replies.size(); };
    QList<CommentData> popular = comments;
    std::ranges::stable_sort(popular, std::greater{}, score);
    popular.resize(std::min<qsizetype>(count, popular.size()));
    return popular;
}

void PreviewComments::Init(const Story& novel, const QList<CommentData>& comments) {
    _title = novel.title;
    _comments = comments;
    ShowPopular();
    // Those recommended leave out the story last played, which need not be this one.
    _recommended.clear();
    for (const Story& story : StoriesStateExtensions::GetRecommendedStories(kSlots + 1)) {
        if (story.id != novel.id && _recommended.size() < kSlots) _recommended.append(story.id);
    }
    emit changed();
}

void PreviewComments::ShowPopular() {
    const QList<CommentData> popular = MostPopular(_comments, kSlots);
    for (qsizetype i = 0; i < kSlots; ++i) {
        if (i < popular.size()) {
            _previews[i]->Init(popular[i]);
        } else {
            _previews[i]->Clear();
        }
    }
}

void PreviewComments::LeaveOutBlocked() {
    bool changed = false;
    QList<CommentData> kept;
    for (CommentData comment : _comments) {
        // A preview may have fetched its comment again since the fill.
        for (const PopularCommentPreview* preview : _previews) {
            if (preview->CommentId() == comment.commentId) comment = preview->Comment();
        }
        const qsizetype replies = comment.replies.size();
        if (_rows.Comments().LeaveOutBlocked(comment)) {
            changed = true;
        } else {
            changed |= comment.replies.size() != replies;
            kept << std::move(comment);
        }
    }
    if (!changed) return;
    _comments = std::move(kept);
    ShowPopular();
}

StoryTiles* PreviewComments::Tiles() const {
    return _rows.Tiles();
}

void PreviewComments::PreviewPressed() {
    if (OnPreviewPressed) OnPreviewPressed();
}

void PreviewComments::StoryPressed() {
    _swipe.OpenBottom();
}
