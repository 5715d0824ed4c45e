// One of the popular comments of a story, in short: its author, text, likes and replies. It waits, showing its
// waiting look, until it is filled, and like a comment row it fetches its comment again whenever the backend takes a
// like, dislike or reply of it, even while it waits: a reset only hides the comment it keeps.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Cancellation.h"
#include "screens/comments/rows/CommentAuthorPresenter.h"
#include "services/social/CommentsService.h"

class CommentRows;

class PopularCommentPreview : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the comment previews.")
    Q_PROPERTY(CommentAuthorPresenter* author READ Author CONSTANT)
    // False while it shows its waiting look.
    Q_PROPERTY(bool ready MEMBER _ready NOTIFY changed)
    Q_PROPERTY(QString commentId READ CommentId NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    // Decimal, 0 included.
    Q_PROPERTY(QString likes READ Likes NOTIFY changed)
    Q_PROPERTY(QString replies READ Replies NOTIFY changed)
    Q_PROPERTY(bool liked READ Liked NOTIFY changed)
public:
    explicit PopularCommentPreview(CommentRows& rows, QObject* parent = nullptr);

    void Init(CommentData comment);
    void Reset();
    // Waits with no comment, which no change brings back: a fill has left the slot empty.
    void Clear();
    const CommentData& Comment() const { return _comment; }

    QString CommentId() const { return _comment.commentId; }
    QString Text() const { return _comment.text; }
    QString Likes() const { return QString::number(_comment.likes.size()); }
    QString Replies() const { return QString::number(_comment.replies.size()); }
    bool Liked() const;

    // The backend has taken a change of that comment.
    void HandleChanges(const QString& novelId, const QString& commentId);

signals:
    void changed();

private:
    CommentAuthorPresenter* Author() { return &_author; }
    Task<> RefreshAsync();

    CommentRows& _rows;
    CommentAuthorPresenter _author;
    CancellationSource _fill;
    CommentData _comment;
    bool _ready = false;
};
