// The comments client over a network that answers when the test says: what it sends, how it reads what comes back,
// and how it brings the authors up to date.

#include "SocialTest.h"
#include "services/player/PlayerState.h"

namespace {

// Each test logs in for itself, because one of them checks what holds before a login.
// AnswerProfiles and ProfilesAskedFor work as a pair: the second rebuilds the full list of
// requested ids from what was sent, and the first remembers how far into that list it has
// answered.
class CommentsServiceTest : public SocialTest {
protected:
    CommentsServiceTest() { Start(); }

    // Answers each profile request waiting, in the order sent, from `profiles` by player id; one missing is not found.
    void AnswerProfiles(const QMap<QString, QByteArray>& profiles) {
        // mid copies the unanswered tail before the first answer goes out, so a request that an
        // answer sets off waits for the next call. After six requests and six answers, a seventh
        // request is alone in the tail.
        for (const QString& id : ProfilesAskedFor().mid(_profilesAnswered)) {
            ++_profilesAnswered;
            if (profiles.contains(id)) {
                Answer("getPublicProfileV3", profiles[id]);
            } else {
                // This message ends up in the log line that AuthorsShowTheirPresentProfile looks
                // for, so the two texts have to change together.
                network.Answer("/getPublicProfileV3", 404, R"({"error": {"status": "NOT_FOUND", "message": "Gone."}})");
            }
        }
    }

    QStringList ProfilesAskedFor() const {
        QStringList ids;
        for (const Json& request : Sent("getPublicProfileV3")) {
            ids << QString::fromStdString(request["targetPlayerId"].get<std::string>());
        }
        return ids;
    }

    // Counts only what AnswerProfiles has answered. A profile request answered past it, straight
    // through the network, would leave the count one short and pair later answers with the wrong
    // ids.
    int _profilesAnswered = 0;
};

// The names come in the order the object holds them, so comparing two such lists also compares the
// order of the fields, and a mismatch prints only names instead of whole payloads.
QStringList Keys(const Json& object) {
    QStringList keys;
    for (const auto& [key, value] : object.items()) keys << QString::fromStdString(key);
    return keys;
}

TEST_F(CommentsServiceTest, EveryWriteNamesTheStoryAsTextAndThePlayerWithTheirTicket) {
    LogIn();
    PlayerState::SetPlayerName("Ada <b>Moon</b>");
    PlayerState::SetSelectedPlayerIcon(4);
    PlayerState::SetSelectedPlayerIconFrame(26);
    PlayerState::SetPlayerLevel(7);
    // Each write is kept as a function rather than as a started task, so that its request goes out
    // only when its row is reached. Otherwise several requests to the same function would be
    // waiting at once, and the last one sent would not be the one of the row.
    const struct {
        std::function<Task<>()> write;
        const char* function;
        const char* payload;
    } writes[] = {
        {[&] { return Comments().PostComment("12", "First! 🌙", true); }, "postComment",
         R"({"novelId": "12", "text": "First! 🌙", "userId": "ADA", "sessionTicket": "ticket-ADA",
             "username": "Ada <b>Moon</b>", "avatarId": 4, "frameId": 26, "completedNovel": true, "playerLevel": 7})"},
        {[&] { return Comments().PostComment("12", " ", false); }, "postComment",
         R"({"novelId": "12", "text": " ", "userId": "ADA", "sessionTicket": "ticket-ADA",
             "username": "Ada <b>Moon</b>", "avatarId": 4, "frameId": 26, "completedNovel": false, "playerLevel": 7})"},
        {[&] { return Comments().ReplyToComment("12", "c1", "@Bea yes", false); }, "replyToComment",
         R"({"novelId": "12", "commentId": "c1", "text": "@Bea yes", "userId": "ADA", "sessionTicket": "ticket-ADA",
             "username": "Ada <b>Moon</b>", "avatarId": 4, "frameId": 26, "completedNovel": false, "playerLevel": 7})"},
        {[&] { return Comments().ToggleLike("12", "c1", false); }, "toggleLike",
         R"({"novelId": "12", "commentId": "c1", "userId": "ADA", "sessionTicket": "ticket-ADA", "isLike": false})"},
        {[&] { return Comments().ReportComment("12", "c1"); }, "reportComment",
         R"({"novelId": "12", "commentId": "c1", "userId": "ADA", "sessionTicket": "ticket-ADA"})"},
        {[&] { return Comments().ReportReply("12", "c1", "r2"); }, "reportReply",
         R"({"novelId": "12", "commentId": "c1", "replyId": "r2", "userId": "ADA", "sessionTicket": "ticket-ADA"})"},
        {[&] { return Comments().TryDeleteComment("12", "c1"); }, "deleteComment",
         R"({"novelId": "12", "commentId": "c1", "userId": "ADA", "sessionTicket": "ticket-ADA"})"},
        {[&] { return Comments().TryDeleteReply("12", "c1", "r2"); }, "deleteReply",
         R"({"novelId": "12", "commentId": "c1", "replyId": "r2", "userId": "ADA", "sessionTicket": "ticket-ADA"})"},
    };
    for (const auto& [write, function, payload] : writes) {
        SCOPED_TRACE(function);
        const Task<> written = write();
        // The request must already be waiting here: calling the write sends it, without anyone
        // awaiting the task first. The answer then lets the task finish, and a task that ended
        // without an error has the outcome "done".
        Answer(function, R"({"success": true})");
        EXPECT_EQ(Outcome(written), "done");
        const Json sent = Sent(function).last();
        const Json expected = Json::parse(payload);
        EXPECT_EQ(Keys(sent), Keys(expected));
        EXPECT_EQ(sent, expected);
    }
    EXPECT_TRUE(log.Contains("CommentsService:GetUserName: Ada <b>Moon</b>"));

    // Nothing to say is not sent at all.
    const qsizetype sent = network.Sent().size();
    // Only a text of no characters is held back; the single space in the table above goes out as
    // it is. The task still finishes normally, so no answer is needed and a caller cannot tell the
    // difference from its outcome.
    EXPECT_EQ(Outcome(Comments().PostComment("12", "", true)), "done");
    EXPECT_EQ(Outcome(Comments().ReplyToComment("12", "c1", "", true)), "done");
    EXPECT_EQ(network.Sent().size(), sent);
}

TEST_F(CommentsServiceTest, OnlyALikeOrReplyThatTheBackendTookIsTold) {
    LogIn();
    QStringList told;
    QObject::connect(&Comments(), &CommentsService::OnLike,
                     [&](const QString& novel, const QString& comment) { told << "like " + novel + " " + comment; });
    QObject::connect(&Comments(), &CommentsService::OnReply,
                     [&](const QString& novel, const QString& comment) { told << "reply " + novel + " " + comment; });
    const struct {
        std::function<Task<>()> write;
        const char* function;
        int status;
        QString outcome;
    } writes[] = {
        {[&] { return Comments().ToggleLike("12", "c1", true); }, "toggleLike", 200, "done"},
        {[&] { return Comments().ToggleLike("12", "c2", false); }, "toggleLike", 403,
         "function error PERMISSION_DENIED"},
        {[&] { return Comments().ReplyToComment("7", "c3", "Same", false); }, "replyToComment", 200, "done"},
        {[&] { return Comments().ReplyToComment("7", "c4", "Same", false); }, "replyToComment", 0,
         "function error ConnectionError"},
        {[&] { return Comments().PostComment("7", "New", false); }, "postComment", 200, "done"},
        {[&] { return Comments().TryDeleteComment("7", "c5"); }, "deleteComment", 200, "done"},
    };
    for (const auto& [write, function, status, outcome] : writes) {
        SCOPED_TRACE(function);
        const Task<> written = write();
        // The network takes the whole response, so the body brings its own result or error
        // envelope. Status 0 is a lost connection: its outcome is ConnectionError although the
        // body says PERMISSION_DENIED, whereas the 403 row takes its word from the body.
        network.Answer("/" + QString(function), status,
                       status == 200 ? R"({"result": {"success": true}})"
                                     : R"({"error": {"status": "PERMISSION_DENIED", "message": "Not yours."}})");
        EXPECT_EQ(Outcome(written), outcome);
    }
    // Six writes lead to two signals. The like of c2 was refused and the reply to c4 was lost,
    // while posting and deleting succeed without raising either signal. Comparing the whole list
    // also catches a signal raised twice or out of order.
    EXPECT_EQ(told, QStringList({"like 12 c1", "reply 7 c3"}));
}

TEST_F(CommentsServiceTest, AListIsOldestFirstAndReadsWhatIsNullAsEmpty) {
    LogIn();
    const auto listed = Comments().GetAllCommentsByNovel(12);
    // A read names the story as a number, where the writes send it as text, and it carries neither
    // player id nor ticket.
    EXPECT_EQ(Sent("getAllComments").last(), Json::parse(R"({"novelId": 12})"));
    Answer("getAllComments", R"([
        {"commentId": "late", "novelId": "12", "userId": "", "timestamp": 5, "text": "<i>first</i> of two at 5",
         "likes": {"BEA": true, "CY": false}, "dislikes": null, "reports": {"DOT": true},
         "replies": {"r9": {"userId": " ", "text": "nine", "timestamp": 9}, "gone": null,
                     "r1": {"text": "one", "likes": null}}},
        null,
        {"commentId": "early", "timestamp": 1, "replies": null, "likes": null},
        {"commentId": "same", "novelId": "twelve", "timestamp": 5}])");
    const auto comments = Await(listed);
    // The comment "late" has an empty author id, its reply r9 a single space, and the other
    // records have none. All of these count as no author, so the list is complete without a single
    // profile request to answer.
    EXPECT_TRUE(ProfilesAskedFor().isEmpty()) << "no author has an id";

    QStringList order;
    for (const CommentData& comment : comments) order << comment.commentId + "@" + comment.novelId;
    // The answer holds times 5, null, 1 and 5. The null entry is dropped, the comment at 1 moves
    // to the front, and the two at 5 keep the order they arrived in, so the sort has to be stable.
    // The story id is filled in as 12 where it is missing ("early") or is not a number ("same").
    EXPECT_EQ(order, QStringList({"early@12", "late@12", "same@12"}));
    const CommentData& late = comments[1];
    EXPECT_EQ(late.text, "<i>first</i> of two at 5");
    // CY's entry is false and still stays in the map: reading keeps an entry whatever its value,
    // so having a key is not the same as having liked.
    EXPECT_EQ(late.likes.keys(), QStringList({"BEA", "CY"}));
    EXPECT_TRUE(late.dislikes.isEmpty());
    EXPECT_EQ(late.reports.size(), 1);
    // This has to stop the test on failure, because the next lines index the list. Of the three
    // replies the null one is dropped, and r9 stays ahead of r1, so the order is that of the
    // answer and not that of the ids.
    ASSERT_EQ(late.replies.size(), 2);
    EXPECT_EQ(late.replies[0].first, "r9");
    EXPECT_EQ(late.replies[0].second->text, "nine");
    EXPECT_EQ(late.replies[1].first, "r1");
    EXPECT_TRUE(late.replies[1].second->likes.isEmpty());
    EXPECT_TRUE(comments[0].replies.isEmpty() && comments[0].likes.isEmpty());

    const auto nothing = Comments().GetAllCommentsByNovel(3);
    Answer("getAllComments", "null");
    EXPECT_TRUE(Await(nothing).isEmpty());
}

TEST_F(CommentsServiceTest, AFetchedCommentCarriesTheIdsAskedForWhereTheAnswerLacksThem) {
    LogIn();
    const struct {
        const char* answer;
        QString read;  // "commentId@novelId", or nothing
    } cases[] = {
        {R"({"text": "no ids"})", "c1@12"},
        {R"({"commentId": "", "novelId": "", "text": "blank ids"})", "c1@12"},
        {R"({"commentId": "c1", "novelId": "12 ", "text": "loosely written"})", "c1@12"},
        {R"({"commentId": "c1", "novelId": "twelve", "text": "not a number"})", "c1@12"},
        {R"({"commentId": "c1", "novelId": "40", "text": "the backend's word"})", "c1@40"},
        {"null", ""},
    };
    // The id asked for stands in when the answer's is missing or blank, and for the story also
    // when it is not a number. "12 " still ends up as "12". A well-formed "40" is kept although 12
    // was asked for, so callers must not assume that the two agree.
    for (const auto& [answer, read] : cases) {
        SCOPED_TRACE(answer);
        const auto fetched = Comments().GetComment(12, "c1");
        Answer("getComment", answer);
        const auto comment = Await(fetched);
        // An answer of null is no error but an empty optional, which is turned into an empty
        // string here to match the last row.
        EXPECT_EQ(comment ? comment->commentId + "@" + comment->novelId : QString(), read);
    }
    EXPECT_EQ(Sent("getComment").last(), Json::parse(R"({"novelId": 12, "commentId": "c1"})"));
}

TEST_F(CommentsServiceTest, AnAnswerThatCannotBeReadNamesItsFunction) {
    LogIn();
    // The five answers break at different depths: an object in place of the list, then a wrong
    // type in the time, in the story id (text is required, so a bare 12 fails), in the replies,
    // and in the value of a like. One bad field fails the whole list instead of being skipped.
    for (const char* unreadable : {R"({"a": "list"})", R"([{"timestamp": "noon"}])", R"([{"novelId": 12}])",
                                   R"([{"replies": ["r1"]}])", R"([{"likes": {"BEA": "yes"}}])"}) {
        SCOPED_TRACE(unreadable);
        const auto listed = Comments().GetAllCommentsByNovel(12);
        Answer("getAllComments", unreadable);
        try {
            Await(listed);
            // Reached only when the answer was read after all; without it such a row would pass
            // unnoticed.
            ADD_FAILURE();
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), "Firebase function 'getAllComments' failed.");
            // The error has two layers: the outer one names the function, and the reading error is
            // nested inside it. With nothing nested, rethrow_if_nested would simply return and the
            // expectation would fail.
            EXPECT_THROW(std::rethrow_if_nested(error), JsonError);
        }
    }
    const auto refused = Comments().GetComment(12, "c1");
    network.Answer("/getComment", 500, R"({"error": {"status": "INTERNAL", "message": "Broken."}})");
    // A refusal by the backend keeps its own status and is not wrapped in the message used for
    // unreadable answers.
    EXPECT_EQ(Outcome(refused), "function error INTERNAL");
}

// Each author is asked for once, all at once; one that cannot be had keeps what they posted with.
TEST_F(CommentsServiceTest, AuthorsShowTheirPresentProfile) {
    LogIn();
    PlayerState::SetPlayerName("Ada Now");
    PlayerState::SetSelectedPlayerIcon(2);
    QByteArray comments = "[";
    // BEA writes ten comments here and a reply below, so that asking once per record would show up
    // at once as extra requests.
    for (int i = 0; i < 10; ++i) {
        comments += R"({"commentId": "b)" + QByteArray::number(i) + R"(", "userId": "BEA", "username": "Bea Then",
            "avatarId": 1, "frameId": 1, "playerLevel": 3, "completedNovel": true, "timestamp": )" +
                    QByteArray::number(i) + "},";
    }
    comments += R"(
        {"commentId": "c", "userId": "CY", "username": "Cy Then", "avatarId": 5, "frameId": 2, "playerLevel": 4,
         "timestamp": 20, "replies": {
             "r1": {"userId": "BEA", "username": "Bea Then"}, "r2": {"userId": "GONE", "username": "Gone",
             "avatarId": 3, "frameId": 27, "playerLevel": 5}, "r3": {"userId": "DOT", "username": "Dot Then"},
             "r4": {"userId": "ADA", "username": "Ada Then"}, "r5": {"userId": "ELI", "username": "Eli Then"},
             "r6": {"userId": "CY", "username": "Cy Then"}}}])";
    const auto listed = Comments().GetAllCommentsByNovel(12);
    Answer("getAllComments", comments);
    // Ids are gathered in order of first appearance, a comment's own author before those of its
    // replies. The 17 records name BEA eleven times and CY twice, yet six requests go out, and all
    // six are waiting before the first is answered.
    EXPECT_EQ(ProfilesAskedFor(), QStringList({"BEA", "CY", "GONE", "DOT", "ADA", "ELI"}));
    AnswerProfiles({
        {"BEA",
         R"({"profileId": "BEA", "displayName": "Bea", "name": "bea", "avatarId": 9, "frameId": 31, "level": 12})"},
        {"CY", R"({"profileId": "CY", "name": "Cy", "avatarId": 0, "frameId": 0, "level": 6})"},
        {"DOT", R"({"profileId": "DOT", "displayName": "", "name": "Dot", "level": 3})"},
        {"ADA", R"({"profileId": "ADA", "displayName": "Ada Old", "avatarId": 7, "level": 3})"},
        {"ELI", R"({"profileId": "SOMEONE", "displayName": "Not Eli", "level": 3})"},
    });
    const auto read = Await(listed);
    ASSERT_EQ(read.size(), 11);
    for (const CommentData& comment : read.first(10)) {
        EXPECT_EQ(std::tuple(comment.username, comment.avatarId, comment.frameId, comment.playerLevel),
                  std::tuple("Bea", 9, 31, 12));
        // The profile has no such field: whether the author had completed the story stays as it
        // was recorded with the comment.
        EXPECT_TRUE(comment.completedNovel);
    }
    const CommentData& cy = read[10];
    // The profile lacks a displayName, so its name is used. Its zeros replace the avatar 5 and
    // frame 2 of the comment, which means that a zero in a profile is taken as a value and not as
    // a gap.
    EXPECT_EQ(std::tuple(cy.username, cy.avatarId, cy.frameId, cy.playerLevel), std::tuple("Cy", 0, 0, 6));
    QStringList replies;
    for (const auto& [id, reply] : cy.replies) {
        replies << Format("{0} {1} {2} {3}", reply->username, reply->avatarId, reply->frameId, reply->playerLevel);
    }
    // GONE was not found and keeps 3, 27 and 5 from the reply. DOT's displayName is present but
    // empty, so it is shown empty and does not fall back to the name. ADA is the player, whose
    // name and avatar come from the device and whose level comes from the profile. ELI's answer
    // carries another player's id, so it is ignored and the reply stays as posted.
    EXPECT_EQ(replies,
              QStringList({"Bea 9 31 12", "Gone 3 27 5", " 0 0 3", "Ada Now 2 0 3", "Eli Then 0 0 0", "Cy 0 0 6"}));
    EXPECT_TRUE(log.Contains("CommentsService: unable to refresh profile 'GONE'. Gone."));

    const auto fetched = Comments().GetComment(12, "b0");
    Answer("getComment", R"({"commentId": "b0", "userId": "BEA", "username": "Bea Then"})");
    AnswerProfiles({{"BEA", R"({"profileId": "BEA", "displayName": "Bea Later"})"}});
    EXPECT_EQ(Await(fetched)->username, "Bea Later") << "nothing is kept from one read to the next";
}

// Reads carry no identity, so what the player would not see of a player they blocked is left out here, on later starts
// too.
TEST_F(CommentsServiceTest, WhatABlockedPlayerWroteIsLeftOutForThePlayerWhoBlockedThem) {
    LogIn();
    // The block of DOT is refused. DOT's reply below therefore shows that asking for a block hides
    // nobody; only a block that succeeded does.
    for (const auto& [player, answer] :
         {std::pair("BEA", R"({"success": true, "changed": true})"), std::pair("DOT", R"({"success": false})")}) {
        const auto blocked = Social().BlockPlayerAsync(player);
        Answer("blockPlayer", answer);
        Await(blocked);
    }
    // Nothing in the answers below mentions a block, so after this restart it can only come from
    // what the earlier run kept.
    Restart();
    constexpr auto kComments = R"([{"commentId": "b", "userId": "BEA"},
        {"commentId": "c", "userId": "CY", "replies": {"r1": {"userId": "BEA"}, "r2": {"userId": "DOT"}}}])";
    const auto listed = Comments().GetAllCommentsByNovel(12);
    Answer("getAllComments", kComments);
    // With no profiles given, every author asked for is not found. That is enough to let the read
    // finish, since names do not matter here.
    AnswerProfiles({});
    const auto comments = Await(listed);
    ASSERT_EQ(comments.size(), 1);
    EXPECT_EQ(comments[0].commentId, "c");
    ASSERT_EQ(comments[0].replies.size(), 1);
    EXPECT_EQ(comments[0].replies[0].first, "r2");
    // A blocked author is dropped before the profiles are requested, so no call is spent on BEA.
    EXPECT_FALSE(ProfilesAskedFor().contains("BEA"));

    const auto fetched = Comments().GetComment(12, "b");
    Answer("getComment", R"({"commentId": "b", "userId": "BEA"})");
    // No profile is answered before this: the comment is dropped at once, and the caller gets the
    // same empty optional as for a comment that does not exist.
    EXPECT_FALSE(Await(fetched));
}

// Screens that keep comments hear of a block, and a read that was under way when it came leaves them out too.
TEST_F(CommentsServiceTest, ABlockTakenWhileAReadAsksForItsAuthorsHoldsForThatRead) {
    LogIn();
    QStringList heard;
    QObject::connect(&Comments(), &CommentsService::OnBlocked, [&](const QString& player) { heard << player; });
    const auto listed = Comments().GetAllCommentsByNovel(12);
    Answer("getAllComments", R"([{"commentId": "b", "userId": "BEA"},
        {"commentId": "c", "userId": "CY", "replies": {"r1": {"userId": "BEA"}, "r2": {"userId": "DOT"}}}])");
    const auto fetched = Comments().GetComment(12, "b");
    Answer("getComment", R"({"commentId": "b", "userId": "BEA"})");
    // Both reads have their comments by now and wait for profiles, which means BEA was not blocked
    // when the authors were gathered. Blocking before the comments arrive would only repeat the
    // test above, and blocking after the profiles would come too late for these reads.
    const auto blocked = Social().BlockPlayerAsync("BEA");
    Answer("blockPlayer", R"({"success": true, "changed": true})");
    Await(blocked);
    EXPECT_EQ(heard, QStringList({"BEA"}));

    // Only this lets the two reads finish. Blocks are applied again once the profiles are in,
    // which leaves comment c with r2 alone and turns the single fetched comment into nothing.
    AnswerProfiles({});
    const auto comments = Await(listed);
    ASSERT_EQ(comments.size(), 1);
    ASSERT_EQ(comments[0].replies.size(), 1);
    EXPECT_EQ(comments[0].replies[0].first, "r2");
    EXPECT_FALSE(Await(fetched));
}

TEST_F(CommentsServiceTest, WhatIsThePlayersOwnIsToldByTheirIdAndAReplyByTheVeryRecord) {
    // With nobody logged in there is no player id to match. A plain comparison of one empty id
    // with another would call this comment, and its reply, the player's own.
    const auto anonymous = FromJsonText<CommentData>(R"({"userId": "", "replies": {"r1": {"userId": ""}}})");
    EXPECT_FALSE(CommentsUtils::IsYoursCommentOrReply(anonymous, "") ||
                 CommentsUtils::IsYoursCommentOrReply(anonymous, "r1"))
        << "before a login";
    LogIn();
    auto comment = FromJsonText<CommentData>(R"({"commentId": "c1", "userId": "ADA", "replies": {
        "r1": {"userId": "BEA"}, "r2": {"userId": "ADA"}}})");
    const auto others = FromJsonText<CommentData>(R"({"userId": "BEA", "replies": {"r2": {"userId": "ADA"}}})");
    // An empty reply id asks about the comment itself. The reply's author alone decides about a
    // reply: r1 is BEA's inside ADA's comment, and r2 is ADA's inside BEA's. An unknown id such as
    // r3 is nobody's and does not fall back to the author of the comment.
    const struct {
        const CommentData& comment;
        QString replyId;
        bool yours;
    } cases[] = {{comment, "", true},    {comment, "r1", false}, {comment, "r2", true},
                 {comment, "r3", false}, {others, "", false},    {others, "r2", true}};
    for (const auto& [which, replyId, yours] : cases) {
        EXPECT_EQ(CommentsUtils::IsYoursCommentOrReply(which, replyId), yours)
            << (which.userId + " " + replyId).toStdString();
    }

    const ReplyData* second = comment.replies[1].second.get();
    EXPECT_EQ(CommentsUtils::GetReplyId(comment, second), "r2");
    const ReplyData copy = *second;
    // The reply is found by its address and not by its contents, so a copy with equal fields
    // yields an empty id. Callers must pass a pointer taken from the very comment they ask about.
    EXPECT_EQ(CommentsUtils::GetReplyId(comment, &copy), "");
    EXPECT_EQ(CommentsUtils::GetReplyId(comment, others.replies[0].second.get()), "") << "the same id elsewhere";
}

}  // namespace
