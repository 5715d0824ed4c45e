// The comments of the stories as several players' games write and read them.

#include <nlohmann/json.hpp>

#include "Players.h"

namespace {

// Plays several players' games against one backend through its comment functions. Writes go out
// under a player's session with the story id as text; reads go out with an empty session and the
// id as a number, and most checks read the comment back after the write. A refused call gives its
// status as a plain string, so results compare directly with names such as "NOT_FOUND", while a
// comment that cannot be read comes back as null. The story used here starts with an empty list,
// so totals can be exact.
constexpr int kStory = 77;  // no sample comments

class Comments : public Players {
protected:
    // A write as the game sends it, in the name of `caller`: the story as text, the player as "userId".
    Json Write(const char* function, const Session& caller, Json data = Json::object()) {
        // `data` is merged second and wins, so a test can replace the default story: {"novelId",
        // "78"} goes out as 78 and not 77.
        return Call(function, caller, Merged({{"novelId", std::to_string(kStory)}}, data), "userId");
    }
    std::string Post(const Session& caller, const std::string& text) {
        // A refusal is a string and not an object, so indexing it throws and the test ends here
        // instead of going on with a bad id.
        return Write("postComment", caller, Author(text))["commentId"];
    }
    std::string Reply(const Session& caller, const std::string& comment, const std::string& text) {
        return Write("replyToComment", caller, Merged(Author(text), {{"commentId", comment}}))["replyId"];
    }
    // A complete, acceptable set of author fields, so that a test can spoil one at a time.
    static Json Author(const std::string& text) {
        return {{"text", text},  {"username", "Ada 🌙"},   {"avatarId", 0},
                {"frameId", 27}, {"completedNovel", true}, {"playerLevel", 5}};
    }
    // Reads carry no identity.
    Json All(int story = kStory) { return Call("getAllComments", {}, {{"novelId", story}}); }
    Json One(const std::string& comment, int story = kStory) {
        return Call("getComment", {}, {{"novelId", story}, {"commentId", comment}});
    }
    // Keeps the order in which Json iterates the object; the checks on reply order rest on that.
    static std::vector<std::string> Keys(const Json& map) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : map.items()) keys.push_back(key);
        return keys;
    }
};

TEST_F(Comments, APostAndItsRepliesAreReadAsWrittenUnderTheirStory) {
    const Session ada = LogIn("ada");
    const Session bea = LogIn("bea");
    const std::string text = "<b>Not bold</b> 🌙 & \"quoted\"";
    const std::string first = Post(ada, text);
    const std::string second = Post(bea, " ");
    // A braced list is evaluated from left to right, so the replies are written in this order.
    const std::string replies[] = {Reply(bea, first, "One 😂"), Reply(ada, first, "Two"), Reply(bea, second, "Three")};

    const Json comments = All();
    // Stops the test when the count is wrong, because indexing a const array past its end is
    // undefined.
    ASSERT_EQ(comments.size(), 2);
    const Json& comment = comments[0];
    EXPECT_EQ(comment["commentId"], first);
    EXPECT_EQ(comment["novelId"], std::to_string(kStory)) << "text in the records";
    EXPECT_EQ(comment["userId"], ada.player);
    EXPECT_EQ(comment["text"], text) << "kept as sent";
    EXPECT_EQ(comment["username"], "Ada 🌙");
    EXPECT_TRUE(comment["frameId"] == 27 && comment["playerLevel"] == 5 && comment["completedNovel"] == true);
    // Both posts can fall in the same millisecond, so equal times pass.
    EXPECT_GE(comments[1]["timestamp"], comment["timestamp"]);
    // The same moment in seconds would be near 1.7 billion, a thousand times too small to pass.
    EXPECT_GT(comment["timestamp"], 1'700'000'000'000) << "milliseconds";
    EXPECT_EQ(comments[1]["text"], " ") << "blank text is a comment";
    EXPECT_EQ(Keys(comment["replies"]), (std::vector<std::string>{replies[0], replies[1]})) << "in the order written";
    EXPECT_EQ(comment["replies"][replies[0]]["text"], "One 😂");
    EXPECT_EQ(comment["replies"][replies[0]]["userId"], bea.player);
    EXPECT_EQ(Keys(comments[1]["replies"]), std::vector<std::string>{replies[2]});
    EXPECT_NE(replies[0], replies[2]);
    EXPECT_EQ(One(first), comment);

    EXPECT_EQ(All(kStory + 1), Json::array()) << "another story's list";
    EXPECT_EQ(One(first, kStory + 1), nullptr);
    EXPECT_EQ(One("c0000"), nullptr);
}

// A game on a stepped clock writes many times in one millisecond.
TEST_F(Comments, WritesOfOneMomentReadInTheOrderWritten) {
    // The clock gives the same instant on every call, so the sixteen writes below cannot be put in
    // order by their time.
    backend.options.clock = [] { return std::chrono::sys_days(std::chrono::year(2030) / 3 / 1); };
    backend.Restart();
    const Session ada = LogIn("ada");
    std::vector<std::string> comments, replies;
    // Eight entries make a lucky pass unlikely: a random order matches one time in 40,320.
    for (int i = 0; i < 8; ++i) comments.push_back(Post(ada, "Comment " + std::to_string(i)));
    for (int i = 0; i < 8; ++i) replies.push_back(Reply(ada, comments[0], "Reply " + std::to_string(i)));

    std::vector<std::string> listed;
    for (const Json& comment : All()) listed.push_back(comment["commentId"]);
    EXPECT_EQ(listed, comments);
    EXPECT_EQ(Keys(One(comments[0])["replies"]), replies);
}

TEST_F(Comments, WhatNoCommentMayHoldIsRefused) {
    const Session ada = LogIn("ada");
    // Each row spoils one field of a valid post, so a refusal can only come from that field. The
    // first row is the right story, but as a number where writes want text.
    const Json refused[] = {
        {{"novelId", kStory}},   {{"novelId", "7a"}}, {{"novelId", "-7"}},
        {{"novelId", ""}},       {{"text", ""}},      {{"text", std::string(2001, 'a')}},
        {{"username", nullptr}}, {{"avatarId", -1}},  {{"playerLevel", "5"}},
    };
    for (const Json& changes : refused) {
        EXPECT_EQ(Write("postComment", ada, Merged(Author("fine"), changes)), "INVALID_ARGUMENT") << changes.dump();
    }
    EXPECT_EQ(Call("getAllComments", {}, {{"novelId", "77"}}), "INVALID_ARGUMENT") << "a number in reads";
    EXPECT_EQ(All(), Json::array());
}

TEST_F(Comments, ALikeOrDislikeCountsOnceAPlayerAndEachClearsTheOther) {
    const Session ada = LogIn("ada");
    const Session bea = LogIn("bea");
    const std::string comment = Post(ada, "Like me");
    const auto toggle = [&](const Session& who, bool isLike) {
        Write("toggleLike", who, {{"commentId", comment}, {"isLike", isLike}});
        const Json read = One(comment);
        return std::pair(Keys(read["likes"]).size(), Keys(read["dislikes"]).size());
    };
    // The rows build on each other. After four, both players like the comment (2, 0); Bea's
    // dislike moves her over (1, 1), her second takes it off (1, 0), then Ada moves over (0, 1)
    // and Bea dislikes again (0, 2).
    const struct {
        const Session& who;
        bool isLike;
        size_t likes, dislikes;
    } steps[] = {
        {ada, true, 1, 0},  {bea, true, 2, 0},  {ada, true, 1, 0},  {ada, true, 2, 0},
        {bea, false, 1, 1}, {bea, false, 1, 0}, {ada, false, 0, 1}, {bea, false, 0, 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ(toggle(step.who, step.isLike), std::pair(step.likes, step.dislikes));
    }
    const Json dislikes = One(comment)["dislikes"];
    EXPECT_TRUE(dislikes[ada.player] == true && dislikes[bea.player] == true) << dislikes.dump();
    EXPECT_EQ(Write("toggleLike", ada, {{"commentId", "gone"}, {"isLike", true}}), "NOT_FOUND");
}

TEST_F(Comments, OnlyTheAuthorDeletesAndEveryWriteNeedsItsPlayersTicket) {
    const Session ada = LogIn("ada");
    const Session bea = LogIn("bea");
    const std::string comment = Post(ada, "Mine");
    const std::string reply = Reply(bea, comment, "Bea's");
    const Json ids = {{"commentId", comment}, {"replyId", reply}};
    EXPECT_EQ(Write("deleteComment", bea, ids), "PERMISSION_DENIED");
    EXPECT_EQ(Write("deleteReply", ada, ids), "PERMISSION_DENIED") << "not even the comment's author";
    for (const char* function : {"postComment", "replyToComment", "toggleLike", "reportComment", "reportReply",
                                 "deleteComment", "deleteReply"}) {
        const Json data = Merged(Author("x"), ids);
        // Another player's real ticket is PERMISSION_DENIED, an unknown one UNAUTHENTICATED.
        // toggleLike gets no isLike here, so the identity has to be settled before the arguments
        // are.
        EXPECT_EQ(Write(function, {ada.player, bea.ticket}, data), "PERMISSION_DENIED") << function;
        EXPECT_EQ(Write(function, {ada.player, "forged"}, data), "UNAUTHENTICATED") << function;
    }
    // None of the fourteen refused calls may leave a like, a reply or a deletion behind.
    const Json kept = One(comment);
    EXPECT_EQ(kept["likes"], Json::object());
    EXPECT_EQ(kept["replies"].size(), 1);
    EXPECT_EQ(All().size(), 1);

    // The reply is Bea's own, so only the wrong comment id can cause the refusal.
    const std::string other = Post(bea, "Another");
    EXPECT_EQ(Write("deleteReply", bea, {{"commentId", other}, {"replyId", reply}}), "NOT_FOUND")
        << "a reply under another comment";
    EXPECT_EQ(Write("deleteReply", bea, ids)["success"], true);
    EXPECT_EQ(One(comment)["replies"], Json::object());
    EXPECT_EQ(Write("deleteReply", bea, ids), "NOT_FOUND");
    EXPECT_EQ(Write("deleteComment", ada, Merged(ids, {{"novelId", "78"}})), "NOT_FOUND") << "another story's";
    EXPECT_EQ(Write("deleteComment", ada, ids)["success"], true);
    EXPECT_EQ(One(comment), nullptr);
    EXPECT_EQ(Write("replyToComment", bea, Merged(Author("late"), ids)), "NOT_FOUND");
    EXPECT_EQ(Write("deleteComment", ada, ids), "NOT_FOUND");
    EXPECT_EQ(All().size(), 1);
}

TEST_F(Comments, ThreeReportersHideACommentOrAReplyWhateverTheRepeats) {
    const Session ada = LogIn("ada");
    const std::string comment = Post(ada, "Spoiler!");
    const std::string reply = Reply(ada, comment, "More spoilers");
    const Json ids = {{"commentId", comment}, {"replyId", reply}};
    const Session others[] = {LogIn("bea"), LogIn("cai"), LogIn("dee")};
    // Three rounds from Bea count as one reporter and Ada's own as none, so with Cai's reports
    // below the comment stands at two, one short of being hidden.
    for (int repeat = 0; repeat < 3; ++repeat) {
        Write("reportComment", others[0], ids);
        Write("reportReply", others[0], ids);
        Write("reportComment", ada, ids);
    }
    Write("reportComment", others[1], ids);
    Write("reportReply", others[1], ids);
    EXPECT_EQ(One(comment)["reports"].size(), 2) << "its own author's report is not counted";
    EXPECT_EQ(One(comment)["replies"].size(), 1);

    // Comes before the comment's third report, since a hidden comment reads as null and its
    // replies could no longer be checked.
    Write("reportReply", others[2], ids);
    EXPECT_EQ(One(comment)["replies"], Json::object());
    Write("reportComment", others[2], ids);
    EXPECT_EQ(One(comment), nullptr);
    EXPECT_EQ(All(), Json::array());
}

TEST_F(Comments, APlayerBlockedByTheAuthorCannotReply) {
    const Session ada = Publisher("ada", "Ada");
    const Session bea = Publisher("bea", "Bea");
    const std::string comment = Post(ada, "Quiet please");
    Call("blockPlayer", ada, {{"targetPlayerId", bea.player}});
    EXPECT_EQ(Write("replyToComment", bea, Merged(Author("Hello?"), {{"commentId", comment}})), "PERMISSION_DENIED");
    // The block stops Bea alone; the author still replies under the comment.
    EXPECT_FALSE(Reply(ada, comment, "Thanks").empty());
}

TEST_F(Comments, TheSampleCommentsAreThereOnceWithTheirAges) {
    const Json before = All(2);
    ASSERT_GE(before.size(), 3);
    // The list runs from oldest to newest, so its two ends give the whole spread.
    const int64_t oldest = before.front()["timestamp"];
    const int64_t newest = before.back()["timestamp"];
    EXPECT_GT(newest - oldest, int64_t{7} * 24 * 3600 * 1000) << "a spread of ages";
    EXPECT_FALSE(before.front()["replies"].empty());
    EXPECT_FALSE(before.front()["likes"].empty());
    EXPECT_EQ(before.front()["username"], "Mirela Vance") << "as the sample player's profile has it";
    backend.Restart();
    // Would differ if a restart added the samples again or worked their ages out from the new
    // start time.
    EXPECT_EQ(All(2), before);
}

}  // namespace
