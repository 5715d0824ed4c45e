#include "../ServicesTest.h"
#include "services/backend/StoryLikes.h"

class StoryLikesTest : public ServicesTest {
protected:
    int Asked(int storyId) {
        const QString path = FirebaseDatabaseService::LikePath(storyId);
        return int(std::ranges::count_if(game.Network().Calls(), [&](const WatchedTransport::Call& call) {
            return call.request.method == "GET" && call.request.url.path().contains(path);
        }));
    }
    void SetLikes(int storyId, qint64 likes) {
        Await(game.Get<FirebaseDatabaseService>().SaveDataNode(FirebaseDatabaseService::LikePath(storyId), likes));
    }
};

TEST_F(StoryLikesTest, TilesShareOneRequestUntilTheCountIsOld) {
    Launch();
    auto& likes = game.Get<StoryLikes>();
    SetLikes(3, 7);
    const Task<qint64> first = likes.GetAsync(3);
    const Task<qint64> second = likes.GetAsync(3);
    EXPECT_EQ(Await(first), 7);
    EXPECT_EQ(Await(second), 7);

    SetLikes(3, 8);
    game.clock.Advance(StoryLikes::kKeptSeconds - 1);
    EXPECT_EQ(Await(likes.GetAsync(3)), 7) << "kept";
    EXPECT_EQ(Asked(3), 1);
    game.clock.Advance(1);
    EXPECT_EQ(Await(likes.GetAsync(3)), 8) << "asked again";
    EXPECT_EQ(Asked(3), 2);
    EXPECT_EQ(Asked(4), 0);
}

TEST_F(StoryLikesTest, AFailedRequestIsNotKept) {
    Launch();
    auto& likes = game.Get<StoryLikes>();
    SetLikes(4, 5);
    game.Network().Fail(FirebaseDatabaseService::LikePath(4), 1);
    EXPECT_ANY_THROW(Await(likes.GetAsync(4)));
    EXPECT_EQ(Await(likes.GetAsync(4)), 5);
    EXPECT_EQ(Asked(4), 2);
}
