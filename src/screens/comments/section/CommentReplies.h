// The replies view: a comment on top, with its replies below in the order the backend lists them. The row on top is
// made once and shows each comment in turn. A reply's row stays across refreshes for as long as the reply does, and
// shows the reply it was made with, so that a new reply adds one row and the others stay as they are.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <functional>

#include "screens/comments/rows/CommentView.h"
#include "screens/comments/rows/ReplyView.h"

class CommentReplies : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The comments section has one.")
    Q_PROPERTY(CommentView* rootComment READ RootComment CONSTANT)
    Q_PROPERTY(QList<ReplyView*> rows READ Rows NOTIFY rowsChanged)
public:
    explicit CommentReplies(CommentRows& rows);

    CommentView* RootComment() { return &_rootComment; }
    QList<ReplyView*> Rows() const { return _rows; }
    bool Shows(const QString& commentId) const;

    // Given to the row on top.
    std::function<void(const CommentData&)> onRepliesPressed;
    std::function<void(const CommentData&)> onManagePressed;
    // Given to every reply's row.
    std::function<void(const CommentData&, const ReplyData*)> onReplyPressed;
    std::function<void(const CommentData&, const QString& replyId)> onReplyManagePressed;

    // Ends once every row is drawn; then, with `toEnd`, the view goes to the last reply.
    Task<> ShowAsync(CommentData comment, bool toEnd);
    void Clear();
    // After a block: the rows of the blocked player's replies go. True when the comment on top is theirs, and so the
    // view has nothing more to show.
    bool LeaveOutBlocked();

signals:
    void rowsChanged();
    void scrollToEnd();

private:
    ReplyView* MakeRow();
    // Takes the rows of replies that the comment lacks out of the map, and hands them over.
    QList<ReplyView*> TakeRowsMissingFrom(const CommentData& comment);
    static void Drop(const QList<ReplyView*>& rows);

    CommentRows& _commentRows;
    CommentView _rootComment;
    QHash<QString, ReplyView*> _replyMap;
    QList<ReplyView*> _rows;
};
