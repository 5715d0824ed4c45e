// The stories' like counters as signed-in and anonymous clients write them.

#include <nlohmann/json.hpp>

#include "Clients.h"
#include "support/cloud/TestBackend.h"

namespace {

// Writes the like and dislike counters of one story over plain HTTP, with the player's ticket in
// the query, and compares the answers with the seeded 999 and 23. The backend keeps one mark per
// player and story: a write sets or clears the writer's own mark, whatever number it names, and
// the counter is the seed plus those marks.
const std::string kLike = "/db/LIKES_STORY/storyId_10/like.json";
const std::string kDislike = "/db/LIKES_STORY/storyId_10/dislike.json";
constexpr int kSeededLikes = 999;
constexpr int kSeededDislikes = 23;

class Likes : public testing::Test {
protected:
    std::string LogIn(const std::string& device) {
        client.LogIn(device);
        // The client keeps only the last ticket, so a copy is returned and several players can
        // write by turns.
        return client.ticket;
    }
    // The counter after the write, or the status of a refusal.
    std::string Put(const std::string& node, const std::string& ticket, const std::string& body) {
        const auto [status, answer] = client.Send("PUT", node + "?auth=" + ticket, body);
        return status == 200 ? answer : std::to_string(status);
    }
    std::string Count(const std::string& node) { return client.Send("GET", node).second; }

    // Declared before the client, which needs the backend's address when it is built.
    TestBackend backend;
    RawClient client{backend.Url()};
};

TEST_F(Likes, APlayersLikeCountsOnceHoweverItIsWritten) {
    const std::string ada = LogIn("ada");
    const std::string bea = LogIn("bea");
    const std::string up = R"({".sv":{"increment":1}})";
    const std::string down = R"({".sv":{"increment":-1}})";
    // The rows build on each other. A plain number counts only by its direction: 5000 is above the
    // counter and so a like, which Ada has given already, and it stays 1000. Bea's 1001 adds hers;
    // 0 takes away the writer's mark if there is one.
    const struct {
        const std::string& ticket;
        std::string body;
        int likes;
    } steps[] = {
        {ada, up, 1000},   {ada, up, 1000},   {ada, "5000", 1000}, {bea, "1001", 1001}, {bea, up, 1001},
        {ada, down, 1000}, {ada, down, 1000}, {ada, "0", 1000},    {bea, "0", 999},     {ada, "1000", 1000},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ(Put(kLike, step.ticket, step.body), std::to_string(step.likes));
    }
    EXPECT_EQ(Count(kLike), "1000");
    backend.Restart();
    EXPECT_EQ(Put(kLike, ada, up), "1000") << "the mark lasts";
}

TEST_F(Likes, OnlyASignedInPlayerWritesACounter) {
    for (const std::string& ticket : {std::string(), std::string("forged")}) {
        EXPECT_EQ(Put(kLike, ticket, "0"), "401");
        EXPECT_EQ(Put(kDislike, ticket, R"({".sv":{"increment":-100}})"), "401");
    }
    const std::string ada = LogIn("ada");
    // The ticket is good, but this path is not a counter, so the write is refused all the same.
    EXPECT_EQ(Put("/db/LIKES_STORY/storyId_10/views.json", ada, "1"), "401");
    EXPECT_EQ(Count(kLike), std::to_string(kSeededLikes));
    EXPECT_EQ(Count(kDislike), std::to_string(kSeededDislikes));
    EXPECT_EQ(Count("/db/LIKES_STORY/storyId_4242/like.json"), "0") << "a counter nobody touched";
    EXPECT_EQ(Count("/db/users.json"), "null");
}

TEST_F(Likes, ALikeTakesAwayTheSamePlayersDislikeAndNotAnothers) {
    const std::string ada = LogIn("ada");
    const std::string bea = LogIn("bea");
    const std::string up = R"({".sv":{"increment":1}})";
    EXPECT_EQ(Put(kDislike, ada, up), "24");
    EXPECT_EQ(Put(kDislike, bea, up), "25");
    // Ada's two marks exclude each other: her like brings 1000 and takes her dislike off, 25 to
    // 24, which leaves Bea's.
    EXPECT_EQ(Put(kLike, ada, up), "1000");
    EXPECT_EQ(Count(kDislike), "24");
    EXPECT_EQ(Put(kDislike, ada, up), "24") << "no dislike of a story the player likes";
    EXPECT_EQ(Put(kDislike, ada, R"({".sv":{"increment":-1}})"), "24") << "nor does it take away another's";
}

}  // namespace
