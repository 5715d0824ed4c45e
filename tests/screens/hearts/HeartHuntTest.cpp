/*
 * Drives the heart hunt through a launched game: hearts are unlocked in the service, the clock is
 * advanced by hand, and the popup's properties are read back. The fixture writes its reward goals
 * before launching and records how far the popup's bar gets, so the tests can check a movement
 * that is already over. The wallet is compared with the amount drawn on the bar, since the two
 * agree only after the bar has come. The last test plays a story whose script shows a heart.
 */
#include "../../services/ServicesTest.h"
#include "novel/uis/Navigator.h"
#include "screens/hearts/GameplayHeartHunt.h"
#include "screens/hearts/HeartHuntPopup.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/player/Wallet.h"
#include "services/progress/events/HeartHuntService.h"

namespace {

// Input outside 0 to 1 draws the same as the nearest end, and the ends themselves are drawn at
// 0.016 and 0.976 rather than at 0 and 1.
TEST(HeartProgressTest, EachThirdOfTheHuntFillsOneArc) {
    const HeartProgress progress;
    const std::pair<double, double> drawn[] = {{-1, 0.016},   {0, 0.016},    {0.33, 0.157}, {0.5, 0.3452},
                                               {0.66, 0.465}, {0.9, 0.8398}, {1, 0.976},    {3, 0.976}};
    for (const auto& [real, expected] : drawn) EXPECT_NEAR(progress.MapProgress(real), expected, 1e-3) << real;
}

class HeartHuntTest : public ServicesTest {
protected:
    HeartHuntTest() {
        // The goals are totals of hearts, not steps: 2 hearts bring 10 diamonds and the third
        // brings 25 more. The last goal is also the size of the hunt, hence "1/3" further down.
        content.Write("Configs/HeartHuntConfiguration.json", R"({"eventActive": true,
            "rewards": [{"heartsGoal": 2, "diamondsReward": 10}, {"heartsGoal": 3, "diamondsReward": 25}]})");
        Launch();
        // The bar is back at 0 by the time a test looks, so the maximum is gathered while it
        // moves.
        QObject::connect(&Popup(), &HeartHuntPopup::barMoved,
                         [this] { furthestBar = std::max(furthestBar, Popup().property("barShift").toDouble()); });
    }

    HeartHuntPopup& Popup() { return *game.FindUI<HeartHuntPopup>(); }
    HeartHuntService& Hunt() { return game.Get<HeartHuntService>(); }
    int Balance() { return game.Get<Wallet>().Balance(CurrencyType::Diamonds); }
    int ShownDiamonds() { return Popup().property("animation").value<AnimateCurrency*>()->Diamonds(); }
    int Confetti() { return Popup().property("confettiRuns").toInt(); }

    double furthestBar = 0;
};

// The service only raises its signal; the popup opens on it and the diamonds arrive on its bar.
TEST_F(HeartHuntTest, AGoalOpensThePopupWhoseBarBringsTheDiamondsOncePerShow) {
    const int start = Balance();
    Hunt().UnlockHeart(1);
    game.clock.Advance(1);
    EXPECT_FALSE(Popup().Visible());

    Hunt().UnlockHeart(2);
    EXPECT_TRUE(Popup().Visible());
    EXPECT_EQ(Confetti(), 1);
    EXPECT_EQ(ShownDiamonds(), start);
    game.clock.Advance(4);
    EXPECT_EQ(furthestBar, 1);
    EXPECT_EQ(Popup().property("barShift").toDouble(), 0);
    EXPECT_EQ(ShownDiamonds(), start + 10);
    EXPECT_EQ(Balance(), start + 10);

    // Until the next show, another change neither moves the bar nor counts.
    furthestBar = 0;
    // These 5 diamonds reach the wallet while the bar is away, so the popup's number stays behind
    // the balance.
    game.Get<Wallet>().Grant(CurrencyType::Diamonds, 5, GrantReason::DailyTask);
    game.clock.Advance(4);
    EXPECT_EQ(furthestBar, 0);
    EXPECT_EQ(ShownDiamonds(), start + 10);

    // The last goal finds the popup open: it shows again, plays its confetti once, and the bar comes back.
    Hunt().UnlockHeart(3);
    game.clock.Advance(4);
    EXPECT_EQ(Confetti(), 2);
    EXPECT_EQ(furthestBar, 1);
    // 10 from the first goal, 5 from the grant in between and 25 from the last goal: the new show
    // catches up with the whole balance.
    EXPECT_EQ(ShownDiamonds(), start + 40);
    EXPECT_EQ(Popup().property("finished").toBool(), true);
}

TEST_F(HeartHuntTest, OpenedWithoutAGoalItShowsTheHuntAndMovesNothing) {
    Hunt().UnlockHeart(1);
    game.Get<novel::Navigator>().Show<HeartHuntPopup>();
    game.clock.Advance(4);
    EXPECT_EQ(Popup().property("heartsFound").toString(), "1/3");
    EXPECT_EQ(Confetti(), 0);
    EXPECT_EQ(furthestBar, 0);
    EXPECT_EQ(ShownDiamonds(), Balance());
}

TEST_F(HeartHuntTest, AStoryShowsOnlyAHeartStillToBeFound) {
    content.Write("Scripts/moon_1.story", "@showHeart 7\nOne.\n@stop\n");
    // The same episode is started twice, with heart 7 unlocked before the second start, so the
    // unlock is the one difference between the passes.
    for (const bool found : {false, true}) {
        SCOPED_TRACE(found);
        if (found) Hunt().UnlockHeart(7);
        const Story story = StoriesStateExtensions::GetCurrentStory(2);
        Await(game.Get<EpisodeStarter>().StartAsync(story, story.FindEpisode(1)));
        game.clock.Advance(2);
        auto& heart = *game.FindUI<GameplayHeartHunt>();
        EXPECT_EQ(heart.Visible(), !found);
        EXPECT_EQ(heart.property("heartShown").toBool(), !found);
        if (!found) EXPECT_EQ(heart.property("heartId").toInt(), 7);
    }
}

}  // namespace
