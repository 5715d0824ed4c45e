/*
 * Follows a like or dislike from the episode screen to the backend counter, the player state, the
 * wallet and the text of the widget. The fixture launches the game with analytics and collects the
 * bonus claims in a list; the tests open a story, tap, let the clock run and compare these places
 * with each other. Counters can also be read and changed directly in the database, past the
 * widget, and the recorded network calls tell how often the backend was asked. The expected
 * numbers build on the counters that the backend starts with.
 */
#include <nlohmann/json.hpp>

#include "../../../services/ServicesTest.h"
#include "screens/episode/EpisodeScreenUI.h"
#include "screens/shared/tile/StoryPreviewButton.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/backend/StoryLikes.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/player/Wallet.h"
#include "support/cloud/TestBackend.h"

namespace {

// Their counters as the seed of the backend starts them.
constexpr int kNearAThousand = 10;  // 999 likes
constexpr int kDisliked = 4;        // 9860 likes, 96 dislikes
constexpr int kOther = 5;           // 8415 likes

class LikesUITest : public ServicesTest {
protected:
    // The widget exists only once the game is launched, so the connection comes after Launch. It
    // belongs to that widget: claims made after another launch are not collected.
    LikesUITest() {
        Launch();
        StartAnalytics();
        QObject::connect(&Likes(), &LikesUI::ClaimLikeBonusDiamonds, [this](int diamonds) { claims << diamonds; });
    }

    EpisodeScreenUI& Screen() { return *game.FindUI<EpisodeScreenUI>(); }
    LikesUI& Likes() { return *Screen().Likes(); }
    // Episode 1 stands for the whole story here, because likes are kept by story id.
    void Open(int storyId) {
        const Story story = StoriesStateExtensions::GetCurrentStory(storyId);
        Screen().InitAndShow(story, story.FindEpisode(1));
        game.clock.Advance(1);
    }
    QString Shown() { return Likes().property("countLikes").toString(); }
    int Diamonds() { return game.Get<Wallet>().Balance(CurrencyType::Diamonds); }

    static QString Like(int storyId) { return FirebaseDatabaseService::LikePath(storyId); }
    static QString Dislike(int storyId) { return FirebaseDatabaseService::DislikePath(storyId); }
    // Reads the backend itself and not the widget's text, which is shortened. The json get throws
    // on null, so a missing counter fails the test instead of passing for 0.
    qint64 Counter(const QString& path) {
        return Await(game.Get<FirebaseDatabaseService>().Database().Get(path)).Value().get<qint64>();
    }
    // A change of the counter by this player, past the widget.
    void Change(const QString& path, qint64 amount) {
        Await(game.Get<FirebaseDatabaseService>().Database().Increment(path, amount));
        game.clock.Advance(1);
    }
    // Counts the PUT requests whose URL path contains the given one. A path that is the beginning
    // of another would count the writes of both.
    int Writes(const QString& path) {
        return int(std::ranges::count_if(game.Network().Calls(), [&](const WatchedTransport::Call& call) {
            return call.request.method == "PUT" && call.request.url.path().contains(path);
        }));
    }

    QList<int> claims;
};

TEST_F(LikesUITest, TheFirstLikeIsCountedAndPaidOnceUnderADoubleTapAndIsFinal) {
    Open(kNearAThousand);
    EXPECT_EQ(Shown(), "999");
    EXPECT_FALSE(Likes().Liked());
    const int before = Diamonds();

    // No time passes between the taps, so the second meets a like that is still under way. Were
    // both counted, 999 would become 1001 with two writes and two bonuses.
    Likes().OnClickLike();
    Likes().OnClickLike();
    game.clock.Advance(1);
    EXPECT_EQ(Counter(Like(kNearAThousand)), 1000);
    EXPECT_EQ(Writes(Like(kNearAThousand)), 1);
    EXPECT_EQ(Shown(), "1k");
    EXPECT_TRUE(Likes().Liked());
    EXPECT_TRUE(PlayerState::IsLike(kNearAThousand));
    EXPECT_EQ(Diamonds(), before + LikesUI::kLikeBonusDiamonds);
    EXPECT_EQ(claims, QList{LikesUI::kLikeBonusDiamonds});
    EXPECT_GT(Screen().CurrencyBar()->property("shift").toDouble(), 0) << "the bonus is counted up on the screen";

    // Liked is final: neither a like nor a dislike asks the backend again.
    Likes().OnClickLike();
    Likes().OnClickDislike();
    // Opening the story again shows that the like is remembered by the player's state and not just
    // by the widget that was tapped.
    Open(kNearAThousand);
    Likes().OnClickLike();
    game.clock.Advance(1);
    EXPECT_EQ(Writes(Like(kNearAThousand)), 1);
    EXPECT_EQ(Writes(Dislike(kNearAThousand)), 0);
    EXPECT_EQ(Diamonds(), before + LikesUI::kLikeBonusDiamonds);
    EXPECT_EQ(claims.size(), 1);

    // The event is looked for in what was delivered over the network, so it gets time to be sent.
    // It carries the values after the like: a count of 1000 and a balance that includes the bonus.
    game.clock.Advance(3);
    const auto events = game.Network().DeliveredEvents("like_play_pressed");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].value("amount_like"), "1000");
    EXPECT_EQ(events[0].value("balance_diamonds"), QString::number(before + LikesUI::kLikeBonusDiamonds));
}

// The bonus was paid before the bar counts it up. Under the leak checker, a count that the closed game left waiting for
// ever shows as a leak.
TEST_F(LikesUITest, AGameClosedWhileTheBonusIsCountedUpKeepsItAndLeavesNothingWaiting) {
    Open(kNearAThousand);
    const int before = Diamonds();
    Likes().OnClickLike();
    // Just past the slide, the bar is in place and the count has not ended. The assertion below
    // makes sure that the game is really closed in that moment.
    game.clock.Advance(EpisodeScreenCurrencyBar::kSlideSeconds + 0.1);
    ASSERT_EQ(Screen().CurrencyBar()->property("shift").toDouble(), 1) << "in its place, counting";
    Launch();
    EXPECT_TRUE(PlayerState::IsLike(kNearAThousand));
    EXPECT_EQ(Diamonds(), before + LikesUI::kLikeBonusDiamonds);
}

TEST_F(LikesUITest, ALikeThatFailedIsNeitherRecordedNorPaidAndCanBeGivenAgain) {
    Open(kNearAThousand);
    const int before = Diamonds();
    // Only the next request to this path fails, so the tap repeated further down gets through and
    // takes the counter from 999 to 1000.
    game.Network().Fail(Like(kNearAThousand), 1);
    Likes().OnClickLike();
    game.clock.Advance(1);
    EXPECT_FALSE(PlayerState::IsLike(kNearAThousand));
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(claims.isEmpty());
    EXPECT_EQ(Shown(), "999");

    Likes().OnClickLike();
    game.clock.Advance(1);
    EXPECT_TRUE(PlayerState::IsLike(kNearAThousand));
    EXPECT_EQ(Counter(Like(kNearAThousand)), 1000);
    EXPECT_EQ(Diamonds(), before + LikesUI::kLikeBonusDiamonds);
}

TEST_F(LikesUITest, ADislikeTogglesOnceATapAndALikeTakesItsPlace) {
    Open(kDisliked);
    struct Step {
        int taps;
        qint64 dislikes;
        bool disliked;
    };
    // The taps of a step come without time between them, so two count as one: from 96 a double tap
    // gives 97, where two toggles would end at 96 again. The last step leaves the story disliked
    // for the like that follows.
    for (const Step step : {Step{1, 97, true}, {1, 96, false}, {2, 97, true}, {2, 96, false}, {1, 97, true}}) {
        for (int tap = 0; tap < step.taps; ++tap) Likes().OnClickDislike();
        game.clock.Advance(1);
        EXPECT_EQ(Counter(Dislike(kDisliked)), step.dislikes);
        EXPECT_EQ(PlayerState::IsDislike(kDisliked), step.disliked);
    }
    EXPECT_TRUE(claims.isEmpty());
    EXPECT_FALSE(Likes().Liked()) << "a dislike is not shown";

    const int before = Diamonds();
    // The like takes back the dislike, 97 to 96, and adds itself, 9860 to 9861. The dislike tapped
    // right behind it has no effect, since the like is already under way.
    Likes().OnClickLike();
    Likes().OnClickDislike();
    game.clock.Advance(1);
    EXPECT_EQ(Counter(Dislike(kDisliked)), 96);
    EXPECT_FALSE(PlayerState::IsDislike(kDisliked));
    EXPECT_EQ(Counter(Like(kDisliked)), 9861);
    EXPECT_TRUE(PlayerState::IsLike(kDisliked));
    EXPECT_EQ(Diamonds(), before + LikesUI::kLikeBonusDiamonds);
}

TEST_F(LikesUITest, ALateAnswerStaysWithItsStoryAndOnlyTheShownCounterIsHeard) {
    Open(kDisliked);
    // The other story is opened before the answer can arrive, so the like completes under a screen
    // that shows something else. It must be recorded and paid for the story that was tapped, while
    // the shown one keeps its 8415.
    Likes().OnClickLike();
    Open(kOther);
    EXPECT_TRUE(PlayerState::IsLike(kDisliked));
    EXPECT_FALSE(PlayerState::IsLike(kOther));
    EXPECT_FALSE(Likes().Liked());
    EXPECT_EQ(Counter(Like(kOther)), 8415);
    EXPECT_EQ(Shown(), "8.4k");
    EXPECT_EQ(claims.size(), 1);

    // The counter of the story before is no longer heard; the shown one is, and a tile of its story shows what it says.
    Change(Like(kDisliked), -1);
    EXPECT_EQ(Shown(), "8.4k");
    Open(kNearAThousand);
    StoryPreviewButton tile;
    tile.SetTiles(&game.Get<StoryTiles>());
    tile.SetStoryId(kNearAThousand);
    game.clock.Advance(1);
    EXPECT_EQ(tile.property("likes"), "999");
    // Taken once the screen and the tile have their numbers, so that later requests stand out. The
    // value is then read through StoryLikes before the final count, because Counter would itself
    // ask the backend and spoil it.
    const int asked = game.Network().Count(Like(kNearAThousand));
    Change(Like(kNearAThousand), 1);
    ASSERT_TRUE(AwaitStream([&] { return Shown() == "1k"; })) << "the shown counter is heard";
    EXPECT_EQ(tile.property("likes"), "1k");
    EXPECT_EQ(Await(game.Get<StoryLikes>().GetAsync(kNearAThousand)), 1000);
    EXPECT_EQ(game.Network().Count(Like(kNearAThousand)), asked + 1) << "only the change itself, nothing asked again";
}

}  // namespace
