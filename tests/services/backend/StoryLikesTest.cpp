/*
 * Checks how long StoryLikes keeps a story's like count and when it asks the database again. The
 * tests change the count in the database or make a request fail, move the game's clock, and then
 * count the recorded GET calls to tell a kept answer from a new request.
 */
#include "../ServicesTest.h"
#include "services/backend/StoryLikes.h"

class StoryLikesTest : public ServicesTest {
protected:
    // The call that Like makes to the same path is not counted, so the number stands for reads
    // alone.
    int Asked(int storyId) {
        const QString path = FirebaseDatabaseService::LikePath(storyId);
        return int(std::ranges::count_if(game.Network().Calls(), [&](const WatchedTransport::Call& call) {
            return call.request.method == "GET" && call.request.url.path().contains(path);
        }));
    }
    // The like of this game's player.
    void Like(int storyId) {
        // Goes straight to the database, past StoryLikes, so a kept count does not learn of it.
        Await(game.Get<FirebaseDatabaseService>().Database().Increment(FirebaseDatabaseService::LikePath(storyId), 1));
    }
};

TEST_F(StoryLikesTest, TilesShareOneRequestUntilTheCountIsOld) {
    Launch();
    auto& likes = game.Get<StoryLikes>();
    // Both are started before either is awaited, so the second finds the first still under way and
    // shares its request.
    const Task<qint64> first = likes.GetAsync(3);
    const Task<qint64> second = likes.GetAsync(3);
    const qint64 before = Await(first);
    EXPECT_EQ(Await(second), before);

    Like(3);
    // One second short of the limit the count is still kept; the single second added below reaches
    // the limit exactly and already makes it old.
    game.clock.Advance(StoryLikes::kKeptSeconds - 1);
    EXPECT_EQ(Await(likes.GetAsync(3)), before) << "kept";
    EXPECT_EQ(Asked(3), 1);
    game.clock.Advance(1);
    EXPECT_EQ(Await(likes.GetAsync(3)), before + 1) << "asked again";
    EXPECT_EQ(Asked(3), 2);
    EXPECT_EQ(Asked(4), 0);
}

TEST_F(StoryLikesTest, AFailedRequestIsNotKept) {
    Launch();
    auto& likes = game.Get<StoryLikes>();
    game.Network().Fail(FirebaseDatabaseService::LikePath(4), 1);
    EXPECT_ANY_THROW(Await(likes.GetAsync(4)));
    const qint64 counted = Await(likes.GetAsync(4));
    EXPECT_EQ(Asked(4), 2);
    EXPECT_EQ(counted, Await(game.Get<FirebaseDatabaseService>().GetLikesForStory(4)));
}

TEST_F(StoryLikesTest, ACountLearnedOtherwiseIsKeptAndTold) {
    Launch();
    auto& likes = game.Get<StoryLikes>();
    QList<int> changed;
    QObject::connect(&likes, &StoryLikes::Changed, [&](int storyId) { changed << storyId; });
    game.Network().Fail(FirebaseDatabaseService::LikePath(4), 1);
    // Started before Keep and awaited after it, so its failure arrives when 77 is already held.
    const Task<qint64> failing = likes.GetAsync(4);
    likes.Keep(4, 77);
    likes.Keep(4, 77);
    EXPECT_ANY_THROW(Await(failing));
    EXPECT_EQ(Await(likes.GetAsync(4)), 77) << "the failure of an older request drops nothing";
    EXPECT_EQ(Asked(4), 1);
    EXPECT_EQ(changed, QList{4}) << "told once, as the second is no change";
}
