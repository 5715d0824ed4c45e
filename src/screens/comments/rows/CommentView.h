// One comment in the comments section: its author, text, age and counters, with like, dislike, replies and manage
// actions. The section makes a row for each comment of its list, and one for the comment on top of the replies view.
//
// A row keeps itself current: whenever the backend takes a like, dislike or reply of the comment it shows, from this
// row or from any other, it fetches the comment again. A fetch that a newer one or a new comment has overtaken is
// dropped, and a comment that is gone leaves the row as it was. Its like and dislike run one at a time, and the
// second tap of a double tap is refused. A block takes the blocked player's replies out of its counter at once.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <functional>

#include "core/Cancellation.h"
#include "core/Flow.h"
#include "screens/comments/rows/CommentAuthorPresenter.h"
#include "services/social/CommentsService.h"

class CommentRows;

class CommentView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by the comments section.")
    Q_PROPERTY(CommentAuthorPresenter* author READ Author CONSTANT)
    Q_PROPERTY(QString commentId READ CommentId NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QString date READ Date NOTIFY changed)
    // Empty for none, as are the other counters.
    Q_PROPERTY(QString likes READ Likes NOTIFY changed)
    Q_PROPERTY(QString dislikes READ Dislikes NOTIFY changed)
    Q_PROPERTY(QString replies READ Replies NOTIFY changed)
    Q_PROPERTY(int level READ Level NOTIFY changed)
    Q_PROPERTY(bool completedNovel READ CompletedNovel NOTIFY changed)
    // The player likes it. Nothing marks the player's own dislike.
    Q_PROPERTY(bool liked READ Liked NOTIFY changed)
    // The comment on top of the replies view, rather than one of the list.
    Q_PROPERTY(bool isReply READ IsReply NOTIFY changed)
public:
    explicit CommentView(CommentRows& rows, QObject* parent = nullptr);

    // Ends once the author is drawn. `replyView` for the comment on top of the replies view.
    Task<> Init(CommentData comment, bool replyView);
    const CommentData& Comment() const { return _comment; }

    // Set by the section; a press does nothing without them.
    std::function<void(const CommentData&)> OnRepliesPressed;
    std::function<void(const CommentData&)> OnManagePressed;

    QString CommentId() const { return _comment.commentId; }
    QString Text() const { return _comment.text; }
    QString Date() const;
    QString Likes() const;
    QString Dislikes() const;
    QString Replies() const;
    int Level() const { return _comment.playerLevel; }
    bool CompletedNovel() const { return _comment.completedNovel; }
    bool Liked() const;
    bool IsReply() const { return _isReply; }

    Q_INVOKABLE void Like();
    Q_INVOKABLE void Dislike();
    Q_INVOKABLE void OpenReplies();
    Q_INVOKABLE void Manage();

    // The backend has taken a change of that comment.
    void HandleChanges(const QString& novelId, const QString& commentId);
    // After a block: takes out what players whom the player blocked wrote. True when the comment is one's, so that
    // whoever placed the row drops it.
    bool LeaveOutBlocked();

signals:
    void changed();

private:
    CommentAuthorPresenter* Author() { return &_author; }
    bool Shows() const { return !_comment.commentId.isEmpty(); }
    Task<> Show(CommentData comment);
    Task<> ToggleLikeAsync(bool isLike, Flow::Guard toggle);
    Task<> RefreshAsync();

    CommentRows& _rows;
    CommentAuthorPresenter _author;
    Flow _toggling;
    CancellationSource _fill;
    CommentData _comment;
    bool _isReply = false;
};
