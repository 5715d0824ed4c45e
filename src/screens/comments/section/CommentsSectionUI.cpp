/*
 * Ties together the comments section of a story: the previews, the full list, the replies page,
 * the two inputs, the manage sheet and the count. The outer container's state starts the previews'
 * load, a preview opens the list page, and a row of the list opens the replies page on top. Posts,
 * deletions and blocks all end by refreshing whichever of these show the change. Most of this
 * waits on the service while the player may move to another story, so the story's id is noted
 * before a wait and compared after it.
 */
#include "screens/comments/section/CommentsSectionUI.h"

#include "core/Log.h"
#include "core/Text.h"
#include "screens/comments/rows/CommentRows.h"
#include "services/account/PlayFabService.h"
#include "services/player/PlayerState.h"
#include "services/social/CommentsService.h"
#include "ui/widgets/ToastUI.h"

using ui::HorizontalSwipeContainer;
using ui::VerticalSwipeContainer;

namespace {

// Left is the open position of the list and replies pages, and Right the closed one.
void Slide(HorizontalSwipeContainer& page, HorizontalSwipeContainer::State state) {
    page.RecalculateLayout();
    page.SetState(state);
}

}  // namespace

CommentsSectionUI::CommentsSectionUI(PlayFabService& playFab, CommentRows& rows, const Story& story, QObject* parent)
    : QObject(parent),
      _comments(rows.Comments()),
      _rows(rows),
      _playFab(playFab),
      _story(story),
      _list(rows),
      _replies(rows),
      _previews(rows, _swipeContainer),
      _manage(rows),
      _signInPanel(playFab),
      _count(rows.Comments()) {
    _swipeContainer.SetActiveFlow(true);
    _listPage.SetActiveFlow(true);
    _repliesPage.SetActiveFlow(true);
    // InitComments has two forms; this picks the one that takes a state, while a tap on a preview
    // calls the one without.
    connect(&_swipeContainer, &VerticalSwipeContainer::OnStateChanged, this,
            qOverload<VerticalSwipeContainer::State>(&CommentsSectionUI::InitComments));
    connect(&_manage, &ManageCommentView::OnCommentDeleted, this, &CommentsSectionUI::OnCommentDeleted);
    connect(&_manage, &ManageCommentView::OnReplyDeleted, this, &CommentsSectionUI::OnReplyDeleted);
    connect(&_comments, &CommentsService::OnBlocked, this, &CommentsSectionUI::OnPlayerBlocked);

    _list.onRepliesPressed = [this](const CommentData& comment) { InitRepliesAsync(comment, false); };
    _list.onManagePressed = [this](const CommentData& comment) { OpenManageWindow(comment, {}); };
    // Both pages share these handlers. InitRepliesAsync tells by the state of the replies page
    // whether a press opens a comment or answers it.
    _replies.onRepliesPressed = _list.onRepliesPressed;
    _replies.onManagePressed = _list.onManagePressed;
    _replies.onReplyPressed = [this](const CommentData& comment, const ReplyData* reply) {
        OnReplyPressed(comment, reply);
    };
    _replies.onReplyManagePressed = [this](const CommentData& comment, const QString& replyId) {
        OpenManageWindow(comment, replyId);
    };
    _previews.OnPreviewPressed = [this] { InitComments(); };
}

// Reads the new story from _story, so it must be called once that has changed.
void CommentsSectionUI::ChangeStory() {
    // Pending loads are dropped before anything is reset, so that a late answer about the old
    // story cannot fill the emptied views.
    _generalLoad.Cancel();
    _list.Clear();
    _replies.Clear();
    // Until a replies page is opened again, SendReplyPressed finds no target and does nothing.
    _replyTarget.reset();
    for (EnterCommentView* input : {&_commentInput, &_replyInput}) {
        input->SetText({});
        input->Close();
    }
    _signInPanel.Place(true);
    // Set without a slide, so the new story starts with every page closed.
    _listPage.SetStateImmediate(HorizontalSwipeContainer::Right);
    _repliesPage.SetStateImmediate(HorizontalSwipeContainer::Right);
    _swipeContainer.SetStateImmediate(VerticalSwipeContainer::Bottom);
    _count.Refresh(_story.id);
    emit storyChanged();
}

void CommentsSectionUI::Open() {
    _swipeContainer.RecalculateLayout();
    _swipeContainer.SetState(VerticalSwipeContainer::Top);
}

void CommentsSectionUI::InitComments(VerticalSwipeContainer::State state) {
    if (state == VerticalSwipeContainer::Bottom) {
        _signInPanel.Place(true);
    } else {
        // Each arrival in a state other than Bottom loads anew, and renewing the token drops the
        // load before it.
        LoadGeneralViewAsync(_generalLoad.Renew());
    }
}

Task<> CommentsSectionUI::LoadGeneralViewAsync(CancellationToken load) {
    // A copy, so the answer is counted and shown under the story it was asked for, even if _story
    // has changed by then.
    const Story story = _story;
    _previews.Reset();
    try {
        const QList<CommentData> all = co_await WithCancellation(_comments.GetAllCommentsByNovel(story.id), load);
        // The full list is at hand, so the count is taken from it and its own request is spared.
        _count.Set(story.id, all.size());
        _previews.Init(story, all);
    } catch (const std::exception& error) {
        // The previews stay in their waiting state, and say that they could not be had.
        _previews.Fail(story);
        Log::Warning(
            Format("CommentsSectionUI: unable to load the popular comments of story {0}. {1}", story.id, error));
    }
}

void CommentsSectionUI::InitComments() {
    Slide(_listPage, HorizontalSwipeContainer::Left);
    LoadListAsync();
}

Task<> CommentsSectionUI::LoadListAsync() {
    const int storyId = _story.id;
    // A failed or overtaken load gives no number and leaves the count as it was. An empty list
    // gives 0, which is a number and is set.
    if (const std::optional<qsizetype> count = co_await _list.LoadAsync(storyId)) _count.Set(storyId, *count);
}

void CommentsSectionUI::CloseList() {
    // The input is closed along with its page, as it would otherwise stay open without it.
    _commentInput.Close();
    Slide(_listPage, HorizontalSwipeContainer::Right);
}

void CommentsSectionUI::CloseReplies() {
    _replyInput.Close();
    Slide(_repliesPage, HorizontalSwipeContainer::Right);
}

// A press on a row passes false for forceUpdate. A refresh after a sent or deleted reply passes
// true, to redraw the page although it is already open.
Task<> CommentsSectionUI::InitRepliesAsync(CommentData comment, bool forceUpdate) {
    // Within the replies view, the replies button of the comment on top answers it.
    if (_repliesPage.GetState() == HorizontalSwipeContainer::Left && !forceUpdate) {
        // No reply is named, so the answer is addressed to the comment's author.
        OnReplyPressed(comment, nullptr);
        co_return;
    }
    _replyInput.SetText({});
    // Set on opening, so a reply typed without pressing any reply button goes to the comment on
    // top.
    _replyTarget = comment;
    Slide(_repliesPage, HorizontalSwipeContainer::Left);
    // forceUpdate also decides the scrolling: a first opening stays at the top, and a refresh goes
    // to the last reply.
    co_await _replies.ShowAsync(comment, forceUpdate);
}

// Not a plain question: without a login it also toggles the sign-in panel, so call it only in
// answer to a press.
bool CommentsSectionUI::MayWrite() {
    if (_playFab.CurrentLoginMode() != Socials::None) return true;
    _signInPanel.TogglePanel();
    return false;
}

void CommentsSectionUI::OnReplyPressed(const CommentData& comment, const ReplyData* reply) {
    if (!MayWrite()) return;
    const QString name = PlayerState::GetPublicPlayerName(reply ? reply->username : comment.username);
    // For the public name Ann the input starts as "@Ann ", ready for the text to follow.
    _replyInput.SetText('@' + name + ' ');
    _replyInput.Open();
    // The target is the comment even when a reply is answered; only the name in the text tells
    // whom it addresses.
    _replyTarget = comment;
}

void CommentsSectionUI::TypeYourCommentPressed() {
    if (MayWrite()) _commentInput.Open();
}

void CommentsSectionUI::TypeYourReplyPressed() {
    if (MayWrite()) _replyInput.Open();
}

bool CommentsSectionUI::FinishedStory() const {
    // Finished means that the last playable episode is done: with 12 of them, episode 12 is asked
    // about.
    return PlayerState::GetBookPartFinished(_story.id, _story.PlayableEpisodeCount());
}

void CommentsSectionUI::PostComment() {
    // Comments and replies share this flow, so a second press, or a reply while a comment is being
    // sent, does nothing. The guard is held until the refresh afterwards has ended.
    if (auto sending = _sending.TryEnter()) PostCommentAsync(std::move(sending));
}

Task<> CommentsSectionUI::PostCommentAsync(Flow::Guard sending) {
    const int storyId = _story.id;
    try {
        co_await _comments.PostComment(QString::number(storyId), _commentInput.Text(), FinishedStory());
    } catch (const std::exception& error) {
        Log::Warning(Format("CommentsSectionUI: unable to post a comment on story {0}. {1}", storyId, error));
        ToastUI::ShowLocalized("CommentSection/post_failed");
        co_return;
    }
    // Cleared only on success, so a failed post leaves the text in the input for another try.
    _commentInput.SetText({});
    // The comment has been posted, but the list now belongs to another story and needs no reload
    // for it.
    if (storyId != _story.id) co_return;
    co_await LoadListAsync();
    // Comes after the reload, so a listener finds the list as the load left it. LoadListAsync
    // handles a failed load itself, so this is reached then too.
    emit commentPosted();
}

void CommentsSectionUI::SendReplyPressed() {
    if (!_replyTarget) return;
    // The target is passed as a copy, since another press or ChangeStory may replace or reset it
    // during the send.
    if (auto sending = _sending.TryEnter()) SendReplyAsync(*_replyTarget, std::move(sending));
}

Task<> CommentsSectionUI::SendReplyAsync(CommentData comment, Flow::Guard sending) {
    const int storyId = _story.id;
    try {
        co_await _comments.ReplyToComment(comment.novelId, comment.commentId, _replyInput.Text(), FinishedStory());
    } catch (const std::exception& error) {
        Log::Warning(Format("CommentsSectionUI: unable to reply to comment {0}. {1}", comment.commentId, error));
        ToastUI::ShowLocalized("CommentSection/reply_failed");
        co_return;
    }
    _replyInput.SetText({});
    if (storyId != _story.id) co_return;
    // The row in the list shows the number of replies, so the list is loaded again as well as the
    // replies page.
    co_await LoadListAsync();
    // The reply is kept; what fails now is only the refresh of what the view shows.
    try {
        const std::optional<CommentData> fetched = co_await _rows.FetchAgainAsync(comment);
        // A comment deleted meanwhile gives nothing: the view keeps its rows.
        if (fetched && storyId == _story.id) co_await InitRepliesAsync(*fetched, true);
    } catch (const std::exception& error) {
        Log::Warning(Format("CommentsSectionUI: unable to refresh the replies of {0}. {1}", comment.commentId, error));
    }
}

void CommentsSectionUI::OpenManageWindow(const CommentData& comment, const QString& replyId) {
    // OnCommentDeleted carries no comment, so the one that the sheet was opened for is remembered
    // here.
    _managed = comment;
    _manage.OpenManageWindow(comment, replyId);
}

void CommentsSectionUI::OnCommentDeleted() {
    // The replies of a comment that is gone have nothing more to show.
    if (_replies.Shows(_managed.commentId)) CloseReplies();
    // Reloaded whether or not the replies page was showing the comment, because the list still has
    // its row.
    LoadListAsync();
}

void CommentsSectionUI::OnReplyDeleted(const CommentData& comment) {
    // Needed even with the replies page closed, for the reply counter in the list.
    LoadListAsync();
    // A deletion that ends once the player has gone on to another comment, or to another story, leaves those be.
    if (_repliesPage.GetState() == HorizontalSwipeContainer::Left && _replies.Shows(comment.commentId)) {
        InitRepliesAsync(comment, true);
    }
}

void CommentsSectionUI::OnPlayerBlocked() {
    _list.LeaveOutBlocked();
    // True only when the comment on top is by a blocked player. Otherwise the page stays open with
    // the remaining replies.
    if (_replies.LeaveOutBlocked()) {
        CloseReplies();
        _replies.Clear();
    }
    _previews.LeaveOutBlocked();
    // The list only drops rows here and reports no number, so the count is asked for again.
    _count.Refresh(_story.id);
}
