// The general view of the comments section: the story's title, its three most popular comments and up to three other
// stories to read next. The section resets it and fills it each time it comes up. A slot that a fill leaves empty
// waits until the next fill, whatever changes meanwhile, and is not drawn; a story without comments, or a fill that
// failed, has a look of its own. A tap on a story's tile opens that story and lets the section slide back down.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <functional>

#include "screens/comments/previews/PopularCommentPreview.h"
#include "screens/shared/tile/StoryTiles.h"

namespace ui {
class VerticalSwipeContainer;
}

class PreviewComments : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the comments section.")
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(QList<PopularCommentPreview*> previews READ Previews CONSTANT)
    // From the fill on, the first `shown` previews hold a comment.
    Q_PROPERTY(bool filled MEMBER _filled NOTIFY changed)
    Q_PROPERTY(int shown MEMBER _shown NOTIFY changed)
    Q_PROPERTY(bool failed MEMBER _failed NOTIFY changed)
    // The ids of the stories offered, for their tiles.
    Q_PROPERTY(QList<int> recommended MEMBER _recommended NOTIFY changed)
    Q_PROPERTY(StoryTiles* tiles READ Tiles CONSTANT)
public:
    static constexpr int kSlots = 3;

    // `swipe` is the section's, which a tap on a story toggles.
    PreviewComments(CommentRows& rows, ui::VerticalSwipeContainer& swipe, QObject* parent = nullptr);

    // Every preview to its waiting look.
    void Reset();
    // The story's comments could not be had; until the next reset the view says so, under the story's title and over
    // the stories offered.
    void Fail(const Story& novel);
    // `comments` are the story's, oldest first. Slots without a comment keep waiting.
    void Init(const Story& novel, const QList<CommentData>& comments);
    // After a block: the popular comments are chosen again without what the blocked player wrote.
    // The most liked and answered first: a comment scores its likes and replies, and of equal scores the older leads.
    static QList<CommentData> MostPopular(const QList<CommentData>& comments, int count);
    void LeaveOutBlocked();

    // Set by the section: a tap on a preview.
    std::function<void()> OnPreviewPressed;

    QList<PopularCommentPreview*> Previews() const { return _previews; }
    StoryTiles* Tiles() const;

    Q_INVOKABLE void PreviewPressed();
    // Called by a story's tile besides its own tap, which may already have shown that story.
    Q_INVOKABLE void StoryPressed();

signals:
    void changed();

private:
    void ShowPopular();
    // The title and the stories offered.
    void ShowStory(const Story& novel);

    CommentRows& _rows;
    ui::VerticalSwipeContainer& _swipe;
    QList<PopularCommentPreview*> _previews;
    // The story's comments of the last fill; none while the view waits.
    QList<CommentData> _comments;
    bool _filled = false;
    int _shown = 0;
    bool _failed = false;
    QString _title;
    QList<int> _recommended;
};
