// The sheet that manages one comment or reply: the player's own can be deleted, after a confirmation, and another
// player's reported. A deletion runs once however often it is confirmed, shows its spinner until it ends in any way,
// and tells the section what to refresh. A report gives no feedback.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Flow.h"
#include "services/social/CommentsService.h"
#include "ui/controls/BottomSheetPanel.h"

class CommentRows;

class ManageCommentView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the comments section.")
    Q_PROPERTY(ui::BottomSheetPanel* panel READ Panel CONSTANT)
    // The player wrote it: it can be deleted, and not reported.
    Q_PROPERTY(bool mine READ Mine NOTIFY changed)
    Q_PROPERTY(bool isReply READ IsReply NOTIFY changed)
    Q_PROPERTY(bool deleting READ Deleting NOTIFY deletingChanged)
public:
    explicit ManageCommentView(CommentRows& rows, QObject* parent = nullptr);

    // An empty `replyId` stands for the comment itself.
    void OpenManageWindow(CommentData comment, QString replyId);

    bool Mine() const { return _mine; }
    bool IsReply() const { return !_replyId.isEmpty(); }
    bool Deleting() const { return _deleting.IsRunning(); }

    // Asks first.
    Q_INVOKABLE void Delete();
    Q_INVOKABLE void Report();

signals:
    // The comment is gone.
    void OnCommentDeleted();
    // The reply is gone; `comment` is the comment as it stands after.
    void OnReplyDeleted(const CommentData& comment);
    void changed();
    void deletingChanged();

private:
    ui::BottomSheetPanel* Panel() { return &_panel; }
    Task<> DeleteCommentAsync(CommentData comment, QString replyId, Flow::Guard deleting);
    Task<> DeleteReplyAsync(CommentData comment, QString replyId);
    Task<> ReportCommentAsync(CommentData comment, QString replyId);

    CommentRows& _rows;
    ui::BottomSheetPanel _panel;
    Flow _deleting{[this] { emit deletingChanged(); }};
    CommentData _comment;
    QString _replyId;
    bool _mine = false;
};
