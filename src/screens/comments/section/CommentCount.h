// How many comments a story has, as the episode screen shows it on its comments action ("12", "1.2k"), with a spinner
// while it is asked. It follows every list of the story that the comments section loads, so that a post or a deletion
// shows at once. A failed answer shows no number.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/Cancellation.h"
#include "core/Flow.h"

class CommentsService;

class CommentCount : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The comments section has one.")
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
public:
    explicit CommentCount(CommentsService& comments);

    const QString& Text() const { return _text; }
    bool IsLoading() const { return _loading.IsRunning(); }

    // Asks for the story's comments. What was asked about another story before is dropped.
    void Refresh(int storyId);
    // What a list of the story that has just come says; nothing for another story.
    void Set(int storyId, qsizetype count);

signals:
    void changed();

private:
    Task<> LoadAsync(int storyId, CancellationToken request);
    void Show(const QString& text);

    CommentsService& _comments;
    CancellationSource _request;
    Flow _loading{[this] { emit changed(); }};
    int _storyId = 0;
    QString _text;
};
