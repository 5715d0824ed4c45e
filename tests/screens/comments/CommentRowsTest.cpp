// The comment rows, the manage sheet and the previews, on the game's own backend and its sample comments.

#include "../../services/ServicesTest.h"
#include "screens/comments/previews/PreviewComments.h"
#include "screens/comments/rows/CommentRows.h"
#include "screens/comments/rows/CommentView.h"
#include "screens/comments/rows/ManageCommentView.h"
#include "screens/comments/rows/ReplyView.h"
#include "screens/shared/ConfirmationUI.h"
#include "services/player/StoriesStateExtensions.h"
#include "ui/paging/VerticalSwipeContainer.h"
#include "ui/widgets/ToastUI.h"

namespace {

// Sample comments of The Borrowed Moon: Mirela's, with four likes, a dislike and two replies, and Noor's, without any,
// by an author whose avatar and frame are 0.
constexpr int kMoon = 2;
constexpr auto kClock = "c-moon-clock";
constexpr auto kKey = "c-moon-key";

// Each test gets a freshly launched game, and the rows it builds share that game's CommentRows and
// CommentsService. A row therefore learns of a change through the service's signals and a new
// fetch, just as a second row or a preview of the same comment does.
class CommentRowsTest : public ServicesTest {
protected:
    CommentRowsTest() { Launch(); }

    CommentRows& Rows() { return game.Get<CommentRows>(); }
    CommentsService& Comments() { return game.Get<CommentsService>(); }

    // A missing comment fails the test without stopping it: the caller goes on with an empty
    // CommentData. Each call asks the service anew, so two calls give two separate answers, which
    // the reply row test relies on.
    CommentData Fetch(const QString& commentId) {
        const auto comment = Await(Comments().GetComment(kMoon, commentId));
        EXPECT_TRUE(comment.has_value()) << commentId.toStdString();
        return comment.value_or(CommentData{});
    }
    // The player's own newest comment on the story, written now.
    CommentData Post(const QString& text) {
        // The answer to the post is not looked at. The new comment is taken to be the last of the
        // list, so this helper rests on the service listing the oldest first.
        Await(Comments().PostComment(QString::number(kMoon), text, false));
        const QList<CommentData> all = Await(Comments().GetAllCommentsByNovel(kMoon));
        return all.back();
    }
    // Like, Report and emitted signals start work that the test cannot await. Moving the clock on
    // lets their requests, and the fetches that follow them, come to an end before anything is
    // checked.
    void Settle() { game.clock.Advance(2); }

    // The order is likes, dislikes, replies. A row gives a count of zero as an empty text, so
    // {"1", "", ""} means one like and nothing else.
    static QStringList Counters(const QObject& row) {
        return {row.property("likes").toString(), row.property("dislikes").toString(),
                row.property("replies").toString()};
    }
    // The count runs from the start of the game and includes requests that were made to fail, so
    // expectations after a second step are totals: 1 after the first, 2 after the next.
    int Requests(const QString& function) { return game.Network().Count("/" + function); }
};

TEST_F(CommentRowsTest, ARowCountsLikesDislikesAndRepliesShowsNoneAsNothingAndTellsItsAge) {
    const struct {
        const char* commentId;
        QStringList counters;
        const char* date;
        // A month old shows a date instead.
    } cases[] = {{kClock, {"4", "1", "2"}, nullptr}, {kKey, {"", "", ""}, "12 minutes ago"}};
    for (const auto& expected : cases) {
        CommentView row(Rows());
        Await(row.Init(Fetch(expected.commentId), false));
        EXPECT_EQ(Counters(row), expected.counters) << expected.commentId;
        // A null date in the table means that the text is left unchecked for that comment.
        if (expected.date) EXPECT_EQ(row.property("date").toString(), expected.date);
        EXPECT_FALSE(row.property("liked").toBool());
    }
}

TEST_F(CommentRowsTest, ADoubleTapLikesOnceAndEveryRowAndPreviewOfTheCommentFollows) {
    CommentView row(Rows());
    CommentView other(Rows());
    PopularCommentPreview preview(Rows());
    const CommentData key = Fetch(kKey);
    Await(row.Init(key, false));
    Await(other.Init(key, true));
    preview.Init(key);

    // No time passes between the two taps, so the second one meets the first while its request is
    // still under way and must send nothing of its own.
    row.Like();
    row.Like();
    Settle();
    EXPECT_EQ(Requests("toggleLike"), 1);
    EXPECT_EQ(Counters(row), QStringList({"1", "", ""}));
    EXPECT_TRUE(row.property("liked").toBool());
    // This row and the preview were not tapped. They can show the like only by following the
    // change that the first row caused.
    EXPECT_EQ(Counters(other), QStringList({"1", "", ""}));
    EXPECT_EQ(preview.property("likes").toString(), "1");
    EXPECT_TRUE(preview.property("liked").toBool());

    // A dislike takes the like away; nothing marks it as the player's.
    row.Dislike();
    row.Dislike();
    Settle();
    // One request for the like and one for the dislike, since both go through the same function;
    // the two double taps add no more.
    EXPECT_EQ(Requests("toggleLike"), 2);
    EXPECT_EQ(Counters(row), QStringList({"", "1", ""}));
    EXPECT_FALSE(row.property("liked").toBool());
    // The preview writes a zero as "0", where a row leaves the text empty.
    EXPECT_EQ(preview.property("likes").toString(), "0");
}

TEST_F(CommentRowsTest, ARowKeepsWhatItShowsWhenTheCommentIsGoneOrCannotBeFetched) {
    CommentView row(Rows());
    const CommentData mine = Post("Gone soon 🌙");
    Await(row.Init(mine, false));

    // The like is taken, but the fetch after it fails.
    game.Network().Fail("/getComment", 1);
    // The failure is armed after Init and covers a single request, so it hits the fetch that the
    // like sets off. The backend then has one like while the row still shows none, because its
    // counters come from the fetched comment.
    row.Like();
    Settle();
    EXPECT_EQ(Counters(row), QStringList({"", "", ""}));

    // The comment is deleted through the service, past the row. Emitting OnReply by hand then
    // makes the row ask for a comment that no longer exists; it must keep its id and text instead
    // of going blank.
    Await(Comments().TryDeleteComment(mine.novelId, mine.commentId));
    emit Comments().OnReply(mine.novelId, mine.commentId);
    Settle();
    EXPECT_EQ(row.property("commentId").toString(), mine.commentId);
    EXPECT_EQ(row.property("text").toString(), "Gone soon 🌙");
}

TEST_F(CommentRowsTest, AFetchThatANewerCommentOvertookIsDropped) {
    CommentView row(Rows());
    const CommentData key = Fetch(kKey);
    Await(row.Init(Fetch(kClock), false));
    // The signal starts a fetch of the first comment, and Init moves the row to the other one
    // before that fetch is taken in. If the late answer were accepted, the counters would read 4,
    // 1 and 2 under the wrong comment.
    emit Comments().OnLike(QString::number(kMoon), kClock);
    Await(row.Init(key, true));
    Settle();
    EXPECT_EQ(row.property("commentId").toString(), kKey);
    EXPECT_EQ(Counters(row), QStringList({"", "", ""}));
}

TEST_F(CommentRowsTest, AnAuthorWithoutALookShowsTheFirstOneAndABlankIdOpensNothing) {
    CommentView row(Rows());
    Await(row.Init(Fetch(kKey), false));
    // The reference is taken once and read again after the second Init, so the row has to update
    // its author object in place; replacing it would leave this reference dangling.
    const QObject& author = *row.property("author").value<QObject*>();
    EXPECT_EQ(author.property("name").toString(), "Noor");
    EXPECT_TRUE(author.property("tappable").toBool());
    const QObject& portrait = *author.property("portrait").value<QObject*>();
    EXPECT_TRUE(portrait.property("avatar").toString().contains("avatar_rose"));
    EXPECT_TRUE(portrait.property("frame").toString().contains("frame_rosebud"));

    CommentData nobody = Fetch(kKey);
    // Two spaces, not an empty string: an id of nothing but blanks must count as no id too. The
    // name is empty as well, yet the row still has to show some name.
    nobody.userId = "  ";
    nobody.username = "";
    Await(row.Init(nobody, false));
    EXPECT_FALSE(author.property("tappable").toBool());
    EXPECT_FALSE(author.property("name").toString().isEmpty());
}

TEST_F(CommentRowsTest, AReplyRowNamesItsReplyByTheIdUnderWhichTheCommentKeepsIt) {
    const CommentData clock = Fetch(kClock);
    ReplyView row(Rows());
    QString managed;
    row.OnManagePressed = [&](const CommentData&, const QString& replyId) { managed = replyId; };
    // Init receives the shared reply without its id. The row finds the id by looking for the entry
    // of the comment that holds this very object, so an equal reply from another fetch matches no
    // entry and leaves the id empty.
    Await(row.Init(clock, clock.replies[1].second));
    EXPECT_EQ(row.property("replyId").toString(), "r-moon-clock-2");
    row.Manage();
    EXPECT_EQ(managed, "r-moon-clock-2");

    // A copy of the reply, read from another answer, is not the comment's own.
    Await(row.Init(clock, Fetch(kClock).replies[1].second));
    EXPECT_EQ(row.property("replyId").toString(), "");
}

// Records what the manage sheet reports: events keeps the signals in the order they came, and
// after keeps the comment handed over with a deleted reply.
class ManageCommentTest : public CommentRowsTest {
protected:
    ManageCommentTest() {
        QObject::connect(&manage, &ManageCommentView::OnCommentDeleted, [this] { events << "comment"; });
        QObject::connect(&manage, &ManageCommentView::OnReplyDeleted, [this](const CommentData& comment) {
            events << "reply";
            after = comment;
        });
    }

    // Presses the dialog's confirm button twice with no time between, as a double tap would.
    // Deleting() must hold from the press until the answer, and end whether the deletion succeeded
    // or failed; callers use this helper for both.
    void ConfirmTwice() {
        auto* dialog = game.FindUI<ConfirmationUI>();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(dialog->Visible());
        dialog->Confirm();
        dialog->Confirm();
        EXPECT_TRUE(manage.Deleting());
        Settle();
        EXPECT_FALSE(manage.Deleting());
    }
    bool Open() const { return !manage.property("panel").value<ui::BottomSheetPanel*>()->IsHidden(); }

    // Member initializers run after the base constructor, so the game is already launched when
    // Rows() is asked for here.
    ManageCommentView manage{Rows()};
    QStringList events;
    CommentData after;
};

TEST_F(ManageCommentTest, AnotherPlayersCommentOrReplyIsReportedAndNeverDeleted) {
    const CommentData clock = Fetch(kClock);
    // An empty reply id stands for the comment itself; with an id, the sheet deals with that
    // reply. The two go to different functions, which is why each count is expected to be 1.
    const struct {
        const char* replyId;
        const char* function;
    } cases[] = {{"", "reportComment"}, {"r-moon-clock-1", "reportReply"}};
    for (const auto& target : cases) {
        manage.OpenManageWindow(clock, target.replyId);
        EXPECT_FALSE(manage.Mine());
        // Delete is called although the target is another player's: it must stop before the
        // dialog, so that there is nothing to confirm.
        manage.Delete();
        EXPECT_FALSE(game.FindUI<ConfirmationUI>()->Visible());
        manage.Report();
        Settle();
        EXPECT_EQ(Requests(target.function), 1);
        EXPECT_FALSE(Open());
    }
    EXPECT_EQ(Requests("deleteComment") + Requests("deleteReply"), 0);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ManageCommentTest, TheOwnReplyIsDeletedOnceAndTheCommentAsItStandsAfterComesWithIt) {
    const CommentData clock = Fetch(kClock);
    Await(Comments().ReplyToComment(clock.novelId, clock.commentId, "Mine 🎻", false));
    // The comment is fetched again because the copy read before the reply does not contain it. The
    // new reply is the last entry, and its key is the id to delete.
    const CommentData answered = Fetch(kClock);
    const QString replyId = answered.replies.back().first;

    manage.OpenManageWindow(answered, replyId);
    EXPECT_TRUE(manage.Mine());
    manage.Delete();
    ConfirmTwice();
    EXPECT_EQ(Requests("deleteReply"), 1);
    EXPECT_EQ(events, QStringList({"reply"}));
    // The sample comment has two replies and the player's made three. Two here shows that the
    // signal carries the comment as it is after the deletion, not the one the sheet was opened
    // with.
    EXPECT_EQ(after.replies.size(), 2);
    EXPECT_FALSE(Open());
}

TEST_F(ManageCommentTest, TheOwnCommentIsDeletedOnceAndAFailureRaisesNothing) {
    const CommentData mine = Post("Second thoughts");
    manage.OpenManageWindow(mine, "");
    EXPECT_TRUE(manage.Mine());

    game.Network().Fail("/deleteComment", 1);
    manage.Delete();
    ConfirmTwice();
    EXPECT_TRUE(events.isEmpty());
    // The sheet stays open after a failure, so the second Delete below works on the same comment
    // without opening it again.
    EXPECT_TRUE(Open());
    EXPECT_FALSE(game.FindUI<ToastUI>()->property("message").toString().isEmpty());

    manage.Delete();
    ConfirmTwice();
    // One failed request and one that went through; each double confirmation sent a single one.
    EXPECT_EQ(Requests("deleteComment"), 2);
    EXPECT_EQ(events, QStringList({"comment"}));
    EXPECT_FALSE(Await(Comments().GetComment(kMoon, mine.commentId)).has_value());
}

// Mind the order of the arguments: likes, replies, dislikes. The numbers serve as distinct keys,
// so each map ends up with exactly the asked number of entries.
CommentData Scored(int likes, int replies, int dislikes, const QString& id) {
    CommentData comment;
    comment.commentId = id;
    for (int i = 0; i < likes; ++i) comment.likes.insert(QString::number(i), true);
    for (int i = 0; i < dislikes; ++i) comment.dislikes.insert(QString::number(i), true);
    for (int i = 0; i < replies; ++i) comment.replies.append({QString::number(i), std::make_shared<ReplyData>()});
    return comment;
}

QStringList Ids(const QList<CommentData>& comments) {
    QStringList ids;
    for (const CommentData& comment : comments) ids << comment.commentId;
    return ids;
}

// With a point for each like and reply, the first case scores 2, 5, 5 and 0. The two fives keep
// the order of the list and the limit of three drops the last. In the second case ten dislikes
// count for nothing, so 0 stands behind 1, but the comment is still listed because there is room.
TEST(PopularComments, LikesAndRepliesScoreAndOfEqualScoresTheOlderLeads) {
    const struct {
        QList<CommentData> comments;
        QStringList popular;
    } cases[] = {
        {{Scored(1, 1, 0, "two"), Scored(3, 2, 0, "five"), Scored(0, 5, 0, "five too"), Scored(0, 0, 0, "none")},
         {"five", "five too", "two"}},
        {{Scored(0, 0, 10, "disliked"), Scored(1, 0, 0, "liked")}, {"liked", "disliked"}},
        {{}, {}},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(Ids(PreviewComments::MostPopular(expected.comments, 3)), expected.popular);
}

TEST_F(CommentRowsTest, PreviewsFillWhatTheStoryHasAndAKeptCommentComesBackOnAChange) {
    ui::VerticalSwipeContainer swipe;
    PreviewComments previews(Rows(), swipe);
    const Story moon = StoriesStateExtensions::GetCurrentStory(kMoon);
    // A slot that the fill leaves empty keeps waiting, though the comment it showed before changes.
    previews.Init(moon, {Fetch(kKey), Fetch(kClock)});
    previews.Init(moon, {Fetch(kKey)});
    emit Comments().OnLike(QString::number(kMoon), kClock);
    Settle();
    // The slots are fetched once and read again after Reset, which makes them wait but does not
    // replace them.
    const QList<PopularCommentPreview*> previewSlots = previews.Previews();
    EXPECT_EQ(previews.property("title").toString(), moon.title);
    EXPECT_TRUE(previewSlots[0]->property("ready").toBool());
    EXPECT_FALSE(previewSlots[1]->property("ready").toBool());
    EXPECT_FALSE(previewSlots[2]->property("ready").toBool());

    previews.Reset();
    EXPECT_FALSE(previewSlots[0]->property("ready").toBool());
    CommentView row(Rows());
    Await(row.Init(Fetch(kKey), false));
    // After Reset a slot still knows its comment. The like comes from a separate row, and the
    // change alone makes the slot ready again, without another Init.
    row.Like();
    Settle();
    EXPECT_TRUE(previewSlots[0]->property("ready").toBool());
    EXPECT_EQ(previewSlots[0]->property("likes").toString(), "1");
}

// The stories offered are others than the one on the screen, which need not be the one last played; a tap on one lets
// the section down, even when the tap has already shown that story and lowered the section with it.
TEST_F(CommentRowsTest, PreviewsOfferOtherStoriesWhoseTapLowersTheSection) {
    ui::VerticalSwipeContainer swipe;
    PreviewComments previews(Rows(), swipe);
    const Story floor = StoriesStateExtensions::GetCurrentStory(10);
    // If the story last played were the one on the screen, leaving out either of them would give
    // the same offer and the check below would prove nothing.
    ASSERT_NE(StoriesStateExtensions::GetCurrentStory().id, floor.id);
    // The offer is drawn at random.
    for (int fill = 0; fill < 20; ++fill) {
        // Twenty draws make it unlikely that an offer wrongly including the story on the screen
        // goes unnoticed.
        previews.Init(floor, {});
        const auto offered = previews.property("recommended").value<QList<int>>();
        EXPECT_EQ(offered.size(), PreviewComments::kSlots);
        EXPECT_FALSE(offered.contains(floor.id));
    }
    // Starting at Bottom stands for the tap that has already lowered the section: pressing must
    // set the state, not flip it back to Top.
    for (const auto state : {ui::VerticalSwipeContainer::Top, ui::VerticalSwipeContainer::Bottom}) {
        swipe.SetStateImmediate(state);
        previews.StoryPressed();
        Settle();
        EXPECT_EQ(swipe.GetState(), ui::VerticalSwipeContainer::Bottom);
    }
}

}  // namespace
