// One reply in the replies view: its author, text and age, with a reply and a manage action. Replies cannot be liked.
// The section makes a row for each reply and keeps it while the reply stays; the row shows the reply it was made with.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <functional>

#include "screens/comments/rows/CommentAuthorPresenter.h"
#include "services/social/CommentsService.h"

class CommentRows;

class ReplyView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by the comments section.")
    Q_PROPERTY(CommentAuthorPresenter* author READ Author CONSTANT)
    Q_PROPERTY(QString replyId READ GetReplyId NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QString date READ Date NOTIFY changed)
    Q_PROPERTY(int level READ Level NOTIFY changed)
    Q_PROPERTY(bool completedNovel READ CompletedNovel NOTIFY changed)
public:
    explicit ReplyView(CommentRows& rows, QObject* parent = nullptr);

    // `reply` is one of the comment's own replies. Ends once the author is drawn.
    Task<> Init(CommentData comment, std::shared_ptr<ReplyData> reply);
    const CommentData& Comment() const { return _comment; }
    // The id under which the comment keeps this very reply; empty when it is not there.
    QString GetReplyId() const;

    // Set by the section; a press does nothing without them.
    std::function<void(const CommentData&, const ReplyData*)> OnReplyPressed;
    std::function<void(const CommentData&, const QString& replyId)> OnManagePressed;

    QString Text() const;
    QString Date() const;
    int Level() const;
    bool CompletedNovel() const;

    Q_INVOKABLE void Reply();
    Q_INVOKABLE void Manage();

signals:
    void changed();

private:
    CommentAuthorPresenter* Author() { return &_author; }

    CommentAuthorPresenter _author;
    CommentData _comment;
    std::shared_ptr<ReplyData> _reply;
};
