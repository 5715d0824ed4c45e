// Comments as players on several devices write and read them through the local backend.

#include "SocialGameTest.h"
#include "SocialTest.h"

namespace {

constexpr int kStory = 6;
// The story's number serves the reads, and this text form the calls that post, like, report and
// delete.
const QString kStoryText = QString::number(kStory);

// The ids are not known in advance, while the keys of a map come sorted, so an expected list is
// sorted before it is compared with them.
QStringList Sorted(QStringList ids) {
    ids.sort();
    return ids;
}

// Each helper acts as the player whom PlayOn last brought to the screen. Who is playing therefore
// decides what is written, what is visible and what is refused.
class CommentsRoundTripTest : public SocialGameTest {
protected:
    std::optional<CommentData> Fetch(const QString& commentId) {
        return Await(Comments().GetComment(kStory, commentId));
    }

    QList<CommentData> List() { return Await(Comments().GetAllCommentsByNovel(kStory)); }

    // A comment that cannot be read gives an empty list, just like one without replies. A test
    // that must tell the two apart has to ask Fetch.
    QStringList ReplyIds(const QString& commentId) {
        QStringList ids;
        for (const auto& [id, reply] : Fetch(commentId).value_or(CommentData()).replies) ids << id;
        return ids;
    }

    // Posts as the player on the screen, and gives the new comment's id.
    QString Post(const QString& text) {
        // The new comment is found by comparing the lists before and after posting, so both must
        // be read as the same player and nobody else may post in between.
        QStringList before;
        for (const CommentData& comment : List()) before << comment.commentId;
        Await(Comments().PostComment(kStoryText, text, false));
        for (const CommentData& comment : List()) {
            if (!before.contains(comment.commentId)) return comment.commentId;
        }
        ADD_FAILURE() << "no new comment";
        return {};
    }

    // The id of the newest reply to the comment.
    QString Reply(const QString& commentId, const QString& text) {
        Await(Comments().ReplyToComment(kStoryText, commentId, text, true));
        // Takes the last id as the newest, which relies on replies being listed oldest first and
        // on the current player being able to see the new one.
        return ReplyIds(commentId).last();
    }

    void Like(const QString& commentId, bool isLike) { Await(Comments().ToggleLike(kStoryText, commentId, isLike)); }
};

// Ada has a public profile, and what she changes in it shows on her comment; Bea has none yet, and shows as she wrote.
TEST_F(CommentsRoundTripTest, TwoPlayersSeeEachOthersCommentsAndRepliesAndEachCountsOnceOnAComment) {
    const QString ada = PlayOn("first");
    ReachLevelThree();
    PlayerState::SetPlayerName("Ada");
    const QString comment = Post("Who else cried at the <b>lighthouse</b>? 🌊");
    // The name and icon change after the comment was posted. Bea must see the new ones, so the
    // comment cannot just show what was stored with it.
    PlayerState::SetPlayerName("Ada Moon");
    PlayerState::SetSelectedPlayerIcon(3);
    Social().NotifyOwnProfileChanged();
    // Gives the changed profile time to reach the backend before the other device takes over.
    game.clock.Advance(2);

    const QString bea = PlayOn("second");
    PlayerState::SetPlayerName("Bea");
    QStringList told;
    // Connected after PlayOn, so it listens to the service that Bea uses, and told must hold
    // exactly her one like.
    QObject::connect(&Comments(), &CommentsService::OnLike, [&](const QString&, const QString& id) { told << id; });
    Like(comment, true);
    const QString reply = Reply(comment, "@Ada Moon me! 🙋");
    const auto seen = List();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(std::tuple(seen[0].userId, seen[0].username, seen[0].avatarId, seen[0].playerLevel, seen[0].novelId),
              std::tuple(ada, "Ada Moon", 3, 3, kStoryText));
    EXPECT_EQ(seen[0].text, "Who else cried at the <b>lighthouse</b>? 🌊");
    EXPECT_EQ(seen[0].likes.keys(), QStringList({bea}));
    EXPECT_EQ(told, QStringList({comment}));
    ASSERT_EQ(seen[0].replies.size(), 1);
    const ReplyData& written = *seen[0].replies[0].second;
    EXPECT_EQ(std::tuple(written.userId, written.username, written.text, written.completedNovel),
              std::tuple(bea, "Bea", "@Ada Moon me! 🙋", true));
    // Bea has no public profile to refresh from. The failure is logged, and her reply keeps the
    // name it was written with.
    EXPECT_TRUE(game.log.Contains("CommentsService: unable to refresh profile '" + bea + "'."));
    // With a reply's id the question is who wrote that reply. With an empty id it is who wrote the
    // comment, which is why Bea gets yes and then no, and Ada yes further down.
    EXPECT_TRUE(CommentsUtils::IsYoursCommentOrReply(seen[0], reply));
    EXPECT_FALSE(CommentsUtils::IsYoursCommentOrReply(seen[0], ""));

    PlayOn("first");
    Like(comment, true);
    EXPECT_EQ(Fetch(comment)->likes.keys(), Sorted({ada, bea}));
    EXPECT_TRUE(CommentsUtils::IsYoursCommentOrReply(*Fetch(comment), ""));

    // A dislike takes the same player's like away, and a second toggle takes back what the first did.
    PlayOn("second");
    Like(comment, false);
    EXPECT_EQ(std::pair(Fetch(comment)->likes.keys(), Fetch(comment)->dislikes.keys()),
              std::pair(QStringList({ada}), QStringList({bea})));
    Like(comment, false);
    EXPECT_EQ(std::pair(Fetch(comment)->likes.keys(), Fetch(comment)->dislikes.keys()),
              std::pair(QStringList({ada}), QStringList()));
}

TEST_F(CommentsRoundTripTest, OnlyItsAuthorDeletesACommentOrAReply) {
    PlayOn("first");
    // The letter takes two bytes in UTF-8, so keeping 128 of them shows that the limit counts
    // characters and not bytes.
    PlayerState::SetPlayerName(QString("Ö").repeated(200));
    const QString comment = Post("Chapter three broke me");
    EXPECT_EQ(Fetch(comment)->username, QString("Ö").repeated(128)) << "the start of a name longer than is kept";
    PlayOn("second");
    const QString reply = Reply(comment, "Same here");
    EXPECT_EQ(Outcome(Comments().TryDeleteComment(kStoryText, comment)), "function error PERMISSION_DENIED");

    PlayOn("first");
    EXPECT_EQ(Outcome(Comments().TryDeleteReply(kStoryText, comment, reply)), "function error PERMISSION_DENIED")
        << "not even the author of the comment under it";
    EXPECT_EQ(ReplyIds(comment), QStringList({reply}));

    PlayOn("second");
    EXPECT_EQ(Outcome(Comments().TryDeleteReply(kStoryText, comment, reply)), "done");
    EXPECT_TRUE(ReplyIds(comment).isEmpty());
    // Leaves a reply in place, so that the author deletes a comment that somebody else has
    // answered.
    Reply(comment, "Back again");

    PlayOn("first");
    EXPECT_EQ(Outcome(Comments().TryDeleteComment(kStoryText, comment)), "done");
    EXPECT_FALSE(Fetch(comment)) << "a comment that is gone reads as nothing";
    EXPECT_TRUE(List().isEmpty());
    // Deleting twice is reported as an error of its own, different from the one for a comment by
    // another player.
    EXPECT_EQ(Outcome(Comments().TryDeleteComment(kStoryText, comment)), "function error NOT_FOUND");
}

// A blocked player still reads the blocker's comments, since reads carry no identity, but cannot reply to them.
TEST_F(CommentsRoundTripTest, APlayerBlockedByTheAuthorCannotReply) {
    PlayOn("first");
    const QString comment = Post("No spoilers please");
    const QString bea = PlayOn("second");
    // Written before the block, so that there is something of the blocked player's for the blocker
    // to answer and to stop seeing.
    const QString own = Post("Then I will say nothing");
    PlayOn("first");
    EXPECT_TRUE(Await(Social().BlockPlayerAsync(bea)).success);

    PlayOn("second");
    EXPECT_EQ(Outcome(Comments().ReplyToComment(kStoryText, comment, "But the ending!", false)),
              "function error PERMISSION_DENIED");
    // Both comments are still listed for the blocked player, and the refused reply has left no
    // trace under the first.
    EXPECT_EQ(List().size(), 2);
    EXPECT_TRUE(ReplyIds(comment).isEmpty());
    PlayOn("first");
    EXPECT_EQ(Outcome(Comments().ReplyToComment(kStoryText, own, "Thank you", false)), "done")
        << "the blocker may still answer";
    EXPECT_EQ(List().size(), 1) << "but no longer reads what the blocked player wrote";
}

// Three players' reports hide a comment, or a reply alone, from everyone; the author's own and a second one count not.
TEST_F(CommentsRoundTripTest, ThreeReportsHideWhatTheyReport) {
    PlayOn("first");
    const QString comment = Post("Buy diamonds cheap at my site");
    const QString kept = Post("The cover art is lovely");
    // The author's own report, which must not count. The comment then gets one from the second
    // player, whose repeat is ignored, one from the third and one from the fourth, which makes
    // three.
    Await(Comments().ReportComment(kStoryText, comment));
    PlayOn("second");
    const QString reply = Reply(kept, "Spam spam spam");
    for (int twice = 0; twice < 2; ++twice) Await(Comments().ReportComment(kStoryText, comment));
    // Here the second player is the author of the reply. Its counted reports come from the third,
    // the fourth and finally the first player.
    Await(Comments().ReportReply(kStoryText, kept, reply));
    PlayOn("third");
    Await(Comments().ReportComment(kStoryText, comment));
    Await(Comments().ReportReply(kStoryText, kept, reply));
    EXPECT_EQ(List().size(), 2) << "two reports";
    PlayOn("fourth");
    Await(Comments().ReportReply(kStoryText, kept, reply));
    Await(Comments().ReportComment(kStoryText, comment));

    PlayOn("first");
    // Three players have reported the reply by now, but one of them wrote it, so two reports count
    // and it is still shown.
    EXPECT_EQ(ReplyIds(kept), QStringList({reply})) << "its author's report counts not";
    Await(Comments().ReportReply(kStoryText, kept, reply));
    const auto listed = List();
    // The comment reported three times is gone from the list, even for its author, while the other
    // one stays without its reply.
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].commentId, kept);
    EXPECT_TRUE(listed[0].replies.isEmpty());
    EXPECT_FALSE(Fetch(comment));
}

TEST_F(CommentsRoundTripTest, TheSeededCommentsReadWithTheirRepliesAndSamplePlayers) {
    PlayOn("first");
    const auto moon = Await(Comments().GetAllCommentsByNovel(2));
    // A lower bound, so that more comments can be seeded for this story without breaking the test.
    ASSERT_GE(moon.size(), 3);
    // The comments come by rising timestamp, oldest first.
    EXPECT_TRUE(std::ranges::is_sorted(moon, {}, &CommentData::timestamp));
    const auto clock = std::ranges::find(moon, "c-moon-clock", &CommentData::commentId);
    // Stops the test if the seeded comment is missing, because the lines below read through the
    // iterator.
    ASSERT_NE(clock, moon.end());
    EXPECT_EQ(clock->username, "Mirela Vance");
    EXPECT_EQ(clock->replies.size(), 2);
    EXPECT_FALSE(clock->likes.isEmpty());
}

}  // namespace
