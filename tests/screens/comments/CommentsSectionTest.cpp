// The comments section of the episode screen, on the game's own backend and its sample comments.

#include "../../services/ServicesTest.h"
#include "screens/comments/section/CommentsSectionUI.h"
#include "screens/episode/EpisodeScreenUI.h"
#include "services/player/StoriesStateExtensions.h"
#include "ui/widgets/ToastUI.h"

namespace {

// The Borrowed Moon has three sample comments, the first of them with two replies; Night Train to Verrin has one.
constexpr int kMoon = 2;
constexpr int kTrain = 4;

class CommentsSectionTest : public ServicesTest {
protected:
    CommentsSectionTest() {
        Launch();
        Show(kMoon);
        Settle();
    }

    CommentsSectionUI& Section() { return *game.FindUI<EpisodeScreenUI>()->Comments(); }
    CommentsService& Comments() { return game.Get<CommentsService>(); }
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
    // Opens the replies of the list's row at that place.
    void OpenReplies(int row) {
        Section().InitComments();
        Settle();
        Section().List()->Rows().at(row)->OpenReplies();
        Settle();
    }
};

TEST_F(CommentsSectionTest, OverlappingLoadsEndWithOneRowACommentAndAnotherStoryDropsTheLateOnes) {
    EXPECT_EQ(Section().Count()->Text(), "3");
    Section().InitComments();
    Section().InitComments();
    Settle();
    EXPECT_EQ(ListedIds().size(), 3);
    EXPECT_FALSE(Section().List()->IsLoading());

    // The list and the count of the first story arrive after the screen has shown the second.
    Section().InitComments();
    Show(kTrain);
    Settle();
    EXPECT_TRUE(ListedIds().isEmpty());
    EXPECT_EQ(Section().Count()->Text(), "1");
    EXPECT_EQ(Section().NovelTitle(), StoriesStateExtensions::GetCurrentStory(kTrain).title);
}

TEST_F(CommentsSectionTest, AFailedLoadShowsItsFailureWithoutSpinnersAndATryAgainFillsTheList) {
    game.Network().Fail("/getAllComments", 2);
    Show(kMoon);
    Section().InitComments();
    Settle();
    EXPECT_FALSE(Section().Count()->IsLoading());
    EXPECT_EQ(Section().Count()->Text(), "");
    EXPECT_FALSE(Section().List()->IsLoading());
    EXPECT_TRUE(Section().List()->HasFailed());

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

    Section().ReplyInput()->UpdateView("@Lucía Ferrer Sin spoilers 😄");
    Section().SendReplyPressed();
    Settle();
    EXPECT_FALSE(Section().IsSending());
    ASSERT_EQ(replies.Rows().size(), 3);
    // The rows there before stay as they were.
    EXPECT_EQ(replies.Rows().first(), first);
    EXPECT_EQ(replies.Rows().last()->Text(), "@Lucía Ferrer Sin spoilers 😄");
    EXPECT_EQ(Section().ReplyInput()->Text(), "");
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
    EXPECT_EQ(sheet.Lowered(), sheet.HiddenOffset());
}

TEST_F(CommentsSectionTest, AReplyWhoseCommentIsGoneMeanwhileLeavesTheRepliesAsTheyWereAndAFailedOneKeepsItsText) {
    Await(Comments().PostComment(QString::number(kMoon), "Mine", false));
    OpenReplies(3);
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
    EXPECT_EQ(Section().ReplyInput()->Text(), "");
    EXPECT_TRUE(Section().Replies()->Rows().isEmpty());
    EXPECT_EQ(Section().Replies()->RootComment()->CommentId(), mine.commentId);
    EXPECT_EQ(ListedIds().size(), 3);
    EXPECT_EQ(Section().Count()->Text(), "3");
}

}  // namespace
