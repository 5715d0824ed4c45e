// The general view of the comments section: the story's title, its three most popular comments and up to three
// stories to read next. The section resets it and fills it each time it comes up. A tap on a story's tile opens that
// story and lets the section slide back down.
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
    // The ids of the stories offered, for their tiles.
    Q_PROPERTY(QList<int> recommended MEMBER _recommended NOTIFY changed)
    Q_PROPERTY(StoryTiles* tiles READ Tiles CONSTANT)
public:
    static constexpr int kSlots = 3;

    // `swipe` is the section's, which a tap on a story toggles.
    PreviewComments(CommentRows& rows, ui::VerticalSwipeContainer& swipe, QObject* parent = nullptr);

    // Every preview to its waiting look.
    void Reset();
    // `comments` are the story's, oldest first. Slots without a comment keep waiting.
    void Init(const Story& novel, const QList<CommentData>& comments);
    // The most liked and answered first: a comment scores its likes and replies, and of equal scores the older leads.
    static QList<CommentData> MostPopular(const QList<CommentData>& comments, int count);

    // Set by the section: a tap on a preview.
    std::function<void()> OnPreviewPressed;

    QList<PopularCommentPreview*> Previews() const { return _previews; }
    StoryTiles* Tiles() const;

    Q_INVOKABLE void PreviewPressed();
    // Called by a story's tile besides its own tap.
    Q_INVOKABLE void StoryPressed();

signals:
    void changed();

private:
    CommentRows& _rows;
    ui::VerticalSwipeContainer& _swipe;
    QList<PopularCommentPreview*> _previews;
    QString _title;
    QList<int> _recommended;
};
