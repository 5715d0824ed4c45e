// The comments section of the episode screen, on the game's own backend and its sample comments.

#include "../../services/ServicesTest.h"
#include "screens/comments/section/CommentsSectionUI.h"
#include "screens/episode/EpisodeScreenUI.h"
#include "screens/shared/ConfirmationUI.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/social/SocialProfilesService.h"
#include "ui/widgets/ToastUI.h"

namespace {

// The Borrowed Moon has three sample comments, the first of them with two replies; Night Train to Verrin has one.
// Mirela wrote the first comment of The Borrowed Moon and the first reply to the second.
constexpr int kMoon = 2;
constexpr int kTrain = 4;
constexpr auto kMirela = "7D41C0A95E3B2F61";

// Each test starts with the game launched and the first story's episode on the screen, its comment
// count already loaded. The list is not loaded yet; that takes InitComments.
class CommentsSectionTest : public ServicesTest {
protected:
    CommentsSectionTest() {
        Launch();
        Show(kMoon);
        Settle();
    }

    CommentsSectionUI& Section() { return *game.FindUI<EpisodeScreenUI>()->Comments(); }
    CommentsService& Comments() { return game.Get<CommentsService>(); }
    // Returns without waiting, so the loads that showing a story starts are still on their way.
    // Tests use this to let them overlap with others; call Settle to see their results.
    void Show(int storyId) {
        const Story story = StoriesStateExtensions::GetCurrentStory(storyId);
        game.FindUI<EpisodeScreenUI>()->InitAndShow(story, story.FindEpisode(1));
    }
    void Settle() { game.clock.Advance(2); }
    int Requests(const QString& function) { return game.Network().Count("/" + function); }

    QStringList ListedIds() {
        QStringList ids;
        for (const CommentView* row : Section().List()->Rows()) ids << row->CommentId();
        return ids;
    }
    QString Toast() { return game.FindUI<ToastUI>()->property("message").toString(); }
    void Block(const QString& playerId) {
        ASSERT_TRUE(Await(game.Get<SocialProfilesService>().BlockPlayerAsync(playerId)).success);
    }
    // A slot without a ready comment is listed as "waiting", so the result has one entry for each
    // slot and shows its place.
    QStringList PreviewIds() {
        QStringList ids;
        for (const PopularCommentPreview* preview : Section().Previews()->Previews()) {
            ids << (preview->property("ready").toBool() ? preview->CommentId() : "waiting");
        }
        return ids;
    }
    // Opens the replies of the list's row at that place.
    void OpenReplies(int row) {
        // The list has to be loaded and settled first, since its rows do not exist before. The
        // second Settle lets the replies of the chosen row arrive.
        Section().InitComments();
        Settle();
        Section().List()->Rows().at(row)->OpenReplies();
        Settle();
    }
};

TEST_F(CommentsSectionTest, OverlappingLoadsEndWithOneRowACommentAndAnotherStoryDropsTheLateOnes) {
    EXPECT_EQ(Section().Count()->Text(), "3");
    // Both loads are under way together. Three rows, not six, show that the second answer does not
    // add to the first.
    Section().InitComments();
    Section().InitComments();
    Settle();
    EXPECT_EQ(ListedIds().size(), 3);
    EXPECT_FALSE(Section().List()->IsLoading());

    // The list and the count of the first story arrive after the screen has shown the second.
    Section().InitComments();
    Show(kTrain);
    Settle();
    // Showing a story does not load its list, so the three rows of the earlier story would stand
    // out here if their late answer were taken in.
    EXPECT_TRUE(ListedIds().isEmpty());
    EXPECT_EQ(Section().Count()->Text(), "1");
    EXPECT_EQ(Section().NovelTitle(), StoriesStateExtensions::GetCurrentStory(kTrain).title);
}

TEST_F(CommentsSectionTest, AFailedLoadShowsItsFailureWithoutSpinnersAndATryAgainFillsTheList) {
    // Two failures, because the count loaded by Show and the list loaded by InitComments both ask
    // this function. The constructor's own load is over by now and uses up neither.
    game.Network().Fail("/getAllComments", 2);
    Show(kMoon);
    Section().InitComments();
    Settle();
    EXPECT_FALSE(Section().Count()->IsLoading());
    // The count goes blank, rather than keeping the 3 from before or claiming 0.
    EXPECT_EQ(Section().Count()->Text(), "");
    EXPECT_FALSE(Section().List()->IsLoading());
    EXPECT_TRUE(Section().List()->HasFailed());

    // The story is not shown again, so this one call has to bring back the count as well as the
    // list.
    Section().InitComments();
    Settle();
    EXPECT_FALSE(Section().List()->HasFailed());
    EXPECT_EQ(ListedIds().size(), 3);
    EXPECT_EQ(Section().Count()->Text(), "3");
}

TEST_F(CommentsSectionTest, AFailedPostKeepsItsTextAndADoubleTapPostsOnceAndIsCountedAtOnce) {
    Section().InitComments();
    Section().CommentInput()->UpdateView("Such a twist 🌙");
    game.Network().Fail("/postComment", 1);
    Section().PostComment();
    EXPECT_TRUE(Section().IsSending());
    Settle();
    EXPECT_FALSE(Section().IsSending());
    EXPECT_EQ(Section().CommentInput()->Text(), "Such a twist 🌙");
    EXPECT_FALSE(Toast().isEmpty());

    Section().PostComment();
    Section().PostComment();
    Settle();
    // The failed post and one for the double tap. The second tap comes while the section is still
    // sending and is ignored.
    EXPECT_EQ(Requests("postComment"), 2);
    EXPECT_FALSE(Section().IsSending());
    EXPECT_EQ(Section().CommentInput()->Text(), "");
    ASSERT_EQ(ListedIds().size(), 4);
    EXPECT_EQ(Section().List()->Rows().last()->Text(), "Such a twist 🌙");
    EXPECT_EQ(Section().Count()->Text(), "4");
}

TEST_F(CommentsSectionTest, AReplyToAReplyIsKeptUnderTheCommentAndAddsOneRowToTheReplies) {
    OpenReplies(0);
    CommentReplies& replies = *Section().Replies();
    ASSERT_EQ(replies.Rows().size(), 2);
    const ReplyView* first = replies.Rows().first();
    replies.Rows().last()->Reply();
    // Without an account, the sign-in sheet comes in place of the input.
    EXPECT_FALSE(Section().SignInPanel()->IsHidden());
    EXPECT_FALSE(Section().ReplyInput()->IsOpen());

    // The input was not opened, so the text is put in directly. Sending does not depend on the
    // input being open.
    Section().ReplyInput()->UpdateView("@Lucía Ferrer Sin spoilers 😄");
    Section().SendReplyPressed();
    Settle();
    EXPECT_FALSE(Section().IsSending());
    ASSERT_EQ(replies.Rows().size(), 3);
    // The rows there before stay as they were.
    EXPECT_EQ(replies.Rows().first(), first);
    EXPECT_EQ(replies.Rows().last()->Text(), "@Lucía Ferrer Sin spoilers 😄");
    EXPECT_EQ(Section().ReplyInput()->Text(), "");
    // Two sample replies and the new one. The answer to a reply counts under the root comment, and
    // the list's row on the other page follows too.
    EXPECT_EQ(Section().List()->Rows().first()->Replies(), "3");
}

TEST_F(CommentsSectionTest, WithoutAnAccountTheInputsToggleTheSignInSheetWhichTheSectionGoingDownHides) {
    Section().Open();
    Settle();
    CommentsSignInPanel& sheet = *Section().SignInPanel();
    Section().TypeYourCommentPressed();
    EXPECT_FALSE(sheet.IsHidden());
    Section().TypeYourCommentPressed();
    EXPECT_TRUE(sheet.IsHidden());
    Section().TypeYourReplyPressed();
    EXPECT_FALSE(sheet.IsHidden());
    EXPECT_FALSE(Section().CommentInput()->IsOpen());
    EXPECT_FALSE(Section().ReplyInput()->IsOpen());

    Section().SwipeContainer()->OpenBottom();
    EXPECT_TRUE(sheet.IsHidden());
    // There is no Settle after the section goes down, so the sheet must be at its hidden offset at
    // once and not on its way there.
    EXPECT_EQ(sheet.Lowered(), sheet.HiddenOffset());
}

TEST_F(CommentsSectionTest, AReplyWhoseCommentIsGoneMeanwhileLeavesTheRepliesAsTheyWereAndAFailedOneKeepsItsText) {
    // Posted before OpenReplies loads the list, so that it is there as the fourth row, at index 3
    // after the three samples.
    Await(Comments().PostComment(QString::number(kMoon), "Mine", false));
    OpenReplies(3);
    // A copy, because the handler below and the last checks need the ids after the comment has
    // been deleted.
    const CommentData mine = Section().Replies()->RootComment()->Comment();
    ASSERT_EQ(mine.text, "Mine");

    game.Network().Fail("/replyToComment", 1);
    Section().ReplyInput()->UpdateView("First try");
    Section().SendReplyPressed();
    Settle();
    EXPECT_FALSE(Section().IsSending());
    EXPECT_EQ(Section().ReplyInput()->Text(), "First try");

    // The comment goes as soon as the backend has taken the reply, before the replies are fetched again.
    QObject::connect(&Comments(), &CommentsService::OnReply,
                     [&] { Await(Comments().TryDeleteComment(mine.novelId, mine.commentId)); });
    Section().SendReplyPressed();
    Settle();
    EXPECT_FALSE(Section().IsSending());
    // The backend accepted this reply, so the input is cleared, unlike after the failure above,
    // even though the comment it belonged to is gone.
    EXPECT_EQ(Section().ReplyInput()->Text(), "");
    EXPECT_TRUE(Section().Replies()->Rows().isEmpty());
    EXPECT_EQ(Section().Replies()->RootComment()->CommentId(), mine.commentId);
    EXPECT_EQ(ListedIds().size(), 3);
    EXPECT_EQ(Section().Count()->Text(), "3");
}

TEST_F(CommentsSectionTest, ADeletedReplyRefreshesTheRepliesOnlyWhileTheyStillShowItsComment) {
    OpenReplies(0);
    const QString clock = Section().Replies()->RootComment()->CommentId();
    // Two replies of the player's own, one for each deletion below; with the two samples that
    // makes four.
    for (const char* text : {"Mine", "Mine too"}) {
        Section().ReplyInput()->UpdateView(text);
        Section().SendReplyPressed();
        Settle();
    }
    ASSERT_EQ(Section().Replies()->Rows().size(), 4);
    // The last row is the player's newest reply, so it may be deleted. Nothing here moves the
    // clock, so on return the deletion has been confirmed but its answer is still to come.
    const auto removeLast = [&] {
        Section().Replies()->Rows().last()->Manage();
        Section().Manage()->Delete();
        game.FindUI<ConfirmationUI>()->Confirm();
    };

    // While the deletion is on its way, the player goes back and opens the replies of another comment.
    removeLast();
    Section().CloseReplies();
    Section().List()->Rows().at(1)->OpenReplies();
    Settle();
    EXPECT_NE(Section().Replies()->RootComment()->CommentId(), clock);
    // The other comment has two replies of its own. A late refresh for the first comment would
    // have put that one's three here.
    EXPECT_EQ(Section().Replies()->Rows().size(), 2);

    // Here the screen shows another story by the time it is done.
    Section().CloseReplies();
    OpenReplies(0);
    // Four less one: the first deletion did go through, although the page showed another comment
    // when it ended.
    EXPECT_EQ(Section().Replies()->Rows().size(), 3);
    removeLast();
    Show(kTrain);
    Settle();
    // Right is the position with the replies closed, Left the one with them open.
    EXPECT_EQ(Section().RepliesPage()->GetState(), ui::HorizontalSwipeContainer::Right);
    EXPECT_TRUE(Section().Replies()->Rows().isEmpty());
    EXPECT_EQ(Section().Count()->Text(), "1");
}

// A block takes what the blocked player wrote out of all that the section shows, without waiting for a load.
TEST_F(CommentsSectionTest, ABlockTakesThePlayersCommentsAndRepliesOutOfTheListTheRepliesAndThePopularAtOnce) {
    Section().Open();
    Settle();
    EXPECT_EQ(PreviewIds(), QStringList({"c-moon-clock", "c-moon-tide", "c-moon-key"}));
    OpenReplies(1);
    ASSERT_EQ(Section().Replies()->Rows().size(), 2);
    // Taken after the loads of opening the section and the replies, so that the comparison below
    // counts just what the block itself asks for.
    const int reads = Requests("getAllComments") + Requests("getComment");

    Block(kMirela);
    // Checked with no Settle after the block: the section must filter the comments it already
    // holds. The second comment stays but loses Mirela's reply, so its count goes from 2 to 1 in
    // the list, the replies and the preview.
    EXPECT_EQ(ListedIds(), QStringList({"c-moon-tide", "c-moon-key"}));
    EXPECT_EQ(Section().List()->Rows().first()->Replies(), "1");
    EXPECT_EQ(Section().Replies()->Rows().size(), 1);
    EXPECT_EQ(Section().Replies()->RootComment()->Replies(), "1");
    EXPECT_EQ(Section().RepliesPage()->GetState(), ui::HorizontalSwipeContainer::Left);
    // The remaining previews move up a place, and the last slot waits because the story has no
    // third comment left to show.
    EXPECT_EQ(PreviewIds(), QStringList({"c-moon-tide", "c-moon-key", "waiting"}));
    EXPECT_EQ(Section().Previews()->Previews().first()->Replies(), "1");
    EXPECT_EQ(Requests("getAllComments") + Requests("getComment"), reads + 1) << "only the count is asked again";
    Settle();
    EXPECT_EQ(Section().Count()->Text(), "2");
}

TEST_F(CommentsSectionTest, ABlockOfTheAuthorOfTheCommentOnTopClosesItsReplies) {
    OpenReplies(0);
    Block(kMirela);
    // With the root comment itself blocked there is nothing to hang the replies on, so the page
    // goes back to the list, again before any time passes.
    EXPECT_EQ(Section().RepliesPage()->GetState(), ui::HorizontalSwipeContainer::Right);
    EXPECT_TRUE(Section().Replies()->Rows().isEmpty());
    EXPECT_EQ(ListedIds().size(), 2);
}

}  // namespace
