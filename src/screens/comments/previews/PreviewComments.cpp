#include "screens/comments/previews/PreviewComments.h"

#include "screens/comments/rows/CommentRows.h"
#include "services/player/StoriesStateExtensions.h"
#include "ui/paging/VerticalSwipeContainer.h"

PreviewComments::PreviewComments(CommentRows& rows, ui::VerticalSwipeContainer& swipe, QObject* parent)
    : QObject(parent), _rows(rows), _swipe(swipe) {
    for (int i = 0; i < kSlots; ++i) _previews.append(new PopularCommentPreview(rows, this));
}

void PreviewComments::Reset() {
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
    const QList<CommentData> popular = MostPopular(comments, kSlots);
    for (qsizetype i = 0; i < popular.size(); ++i) _previews[i]->Init(popular[i]);
    _recommended.clear();
    for (const Story& story : StoriesStateExtensions::GetRecommendedStories(kSlots)) _recommended.append(story.id);
    emit changed();
}

StoryTiles* PreviewComments::Tiles() const {
    return _rows.Tiles();
}

void PreviewComments::PreviewPressed() {
    if (OnPreviewPressed) OnPreviewPressed();
}

void PreviewComments::StoryPressed() {
    _swipe.Toggle();
}
