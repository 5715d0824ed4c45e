// The comments of the episode screen's story, in a section that slides up over the screen. Each time it reaches the
// top it shows the general view: the most popular comments and a few stories to read next. A button there opens the
// full list, oldest first, and each comment its replies. Writing a comment or a reply needs a Google or Facebook
// account; without one the sign-in sheet slides up instead. Likes, reports and deletions happen on the rows.
//
// A load, a post or a reply hides its spinners however it ends, and one that fails keeps what the player typed. A load
// that a newer one or another story has overtaken is dropped, so that the list holds one row a comment of the story
// on the screen. When the player blocks someone, what that player wrote leaves the list, the replies and the popular
// comments at once, and the story's comments are counted again.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Cancellation.h"
#include "core/Flow.h"
#include "screens/comments/previews/PreviewComments.h"
#include "screens/comments/rows/ManageCommentView.h"
#include "screens/comments/section/CommentCount.h"
#include "screens/comments/section/CommentReplies.h"
#include "screens/comments/section/CommentsList.h"
#include "screens/comments/section/CommentsSignInPanel.h"
#include "screens/comments/section/EnterCommentView.h"
#include "services/catalogue/Story.h"
#include "ui/paging/HorizontalSwipeContainer.h"
#include "ui/paging/VerticalSwipeContainer.h"

class CommentsService;
class PlayFabService;

class CommentsSectionUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The episode screen has one.")
    Q_PROPERTY(ui::VerticalSwipeContainer* swipeContainer READ SwipeContainer CONSTANT)
    // The full list and the replies slide in from the right, one over the other.
    Q_PROPERTY(ui::HorizontalSwipeContainer* listPage READ ListPage CONSTANT)
    Q_PROPERTY(ui::HorizontalSwipeContainer* repliesPage READ RepliesPage CONSTANT)
    Q_PROPERTY(CommentsList* list READ List CONSTANT)
    Q_PROPERTY(CommentReplies* replies READ Replies CONSTANT)
    Q_PROPERTY(PreviewComments* previewComments READ Previews CONSTANT)
    Q_PROPERTY(ManageCommentView* manageCommentView READ Manage CONSTANT)
    Q_PROPERTY(EnterCommentView* commentInput READ CommentInput CONSTANT)
    Q_PROPERTY(EnterCommentView* replyInput READ ReplyInput CONSTANT)
    Q_PROPERTY(CommentsSignInPanel* signInPanel READ SignInPanel CONSTANT)
    // The number on the episode screen's comments action.
    Q_PROPERTY(CommentCount* count READ Count CONSTANT)
    Q_PROPERTY(QString novelTitle READ NovelTitle NOTIFY storyChanged)
    // While a comment or a reply is sent, which takes no other input meanwhile.
    Q_PROPERTY(bool sending READ IsSending NOTIFY sendingChanged)
public:
    // `story` is the episode screen's own, which the section reads whenever it acts.
    CommentsSectionUI(PlayFabService& playFab, CommentRows& rows, const Story& story, QObject* parent);

    ui::VerticalSwipeContainer* SwipeContainer() { return &_swipeContainer; }
    ui::HorizontalSwipeContainer* ListPage() { return &_listPage; }
    ui::HorizontalSwipeContainer* RepliesPage() { return &_repliesPage; }
    CommentsList* List() { return &_list; }
    CommentReplies* Replies() { return &_replies; }
    PreviewComments* Previews() { return &_previews; }
    ManageCommentView* Manage() { return &_manage; }
    EnterCommentView* CommentInput() { return &_commentInput; }
    EnterCommentView* ReplyInput() { return &_replyInput; }
    CommentsSignInPanel* SignInPanel() { return &_signInPanel; }
    CommentCount* Count() { return &_count; }
    QString NovelTitle() const { return _story.title; }
    bool IsSending() const { return _sending.IsRunning(); }

    // The episode screen shows a story, another or the same again: the section is down, its pages are closed and
    // empty, and the story's comments are counted again.
    void ChangeStory();

    // The comments action of the episode screen: the section slides up.
    Q_INVOKABLE void Open();
    // The full list of the story, loaded again.
    Q_INVOKABLE void InitComments();
    Q_INVOKABLE void CloseList();
    Q_INVOKABLE void CloseReplies();
    Q_INVOKABLE void TypeYourCommentPressed();
    Q_INVOKABLE void TypeYourReplyPressed();
    Q_INVOKABLE void PostComment();
    Q_INVOKABLE void SendReplyPressed();
    // A reply to the comment, addressed to the author of `reply` when it is given; it is kept under the comment.
    void OnReplyPressed(const CommentData& comment, const ReplyData* reply);

signals:
    void storyChanged();
    void sendingChanged();
    // The player's comment is in the list, at its end.
    void commentPosted();

private:
    void InitComments(ui::VerticalSwipeContainer::State state);
    // Only a player signed in to a network may write: otherwise the sign-in sheet comes or goes.
    bool MayWrite();
    void OpenManageWindow(const CommentData& comment, const QString& replyId);
    void OnCommentDeleted();
    void OnReplyDeleted(const CommentData& comment);
    void OnPlayerBlocked();

    Task<> LoadGeneralViewAsync(CancellationToken load);
    Task<> LoadListAsync();
    Task<> InitRepliesAsync(CommentData comment, bool forceUpdate);
    Task<> PostCommentAsync(Flow::Guard sending);
    Task<> SendReplyAsync(CommentData comment, Flow::Guard sending);
    // Whether the player has finished the last episode out, as a comment tells.
    bool FinishedStory() const;

    CommentsService& _comments;
    CommentRows& _rows;
    PlayFabService& _playFab;
    const Story& _story;
    ui::VerticalSwipeContainer _swipeContainer{ui::VerticalSwipeContainer::Bottom};
    ui::HorizontalSwipeContainer _listPage{ui::HorizontalSwipeContainer::Right};
    ui::HorizontalSwipeContainer _repliesPage{ui::HorizontalSwipeContainer::Right};
    CommentsList _list;
    CommentReplies _replies;
    PreviewComments _previews;
    ManageCommentView _manage;
    EnterCommentView _commentInput;
    EnterCommentView _replyInput;
    CommentsSignInPanel _signInPanel;
    CommentCount _count;
    CancellationSource _generalLoad;
    Flow _sending{[this] { emit sendingChanged(); }};
    // Where the reply input sends: the comment whose replies were opened, or whose reply button was pressed, last.
    std::optional<CommentData> _replyTarget;
    // The comment of the manage window, since a deletion does not say which.
    CommentData _managed;
};
