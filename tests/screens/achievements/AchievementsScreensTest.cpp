/*
 * Runs achievements through the service and checks the reward popup, the list in the profile and
 * the details, reading what is drawn from the properties of the screens. Unlocking stores an
 * achievement as still to be shown; the popup then takes those in turn, pays midway through each
 * presentation, and the experience bar waits until none is left. Launch starts the game again on
 * the saved state, which is how a kill is played. Rewards are compared with the diamonds or keys
 * held before, so the starting balance does not matter.
 */
#include "../../services/ServicesTest.h"
#include "novel/state/StateManager.h"
#include "novel/uis/Navigator.h"
#include "screens/achievements/AchieveDetailsPopup.h"
#include "screens/achievements/AchieveRewardPopup.h"
#include "screens/achievements/PlayerProfileAchievementsUI.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace {

// A romantic scene unlocks 1, 2 and 3 at once; 4 and 5 go with finished stories, and nothing moves 6, whose goal is 0.
constexpr auto kConfiguration = R"({"numAchievementsForMainReward": 3, "mainRewardKeys": 5, "mainRewardDiamonds": 50,
    "achievements": [
        {"id": 1, "alias": "romantic", "iconAlias": "romantic", "type": "RomanticThings", "goal": 1, "rewardDiamonds": 10},
        {"id": 2, "alias": "the_end", "type": "RomanticThings", "goal": 1, "rewardDiamonds": 0},
        {"id": 3, "alias": "what_if", "type": "RomanticThings", "goal": 1, "rewardDiamonds": 15},
        {"id": 4, "alias": "bookworm", "type": "CompleteNovel", "goal": 5},
        {"id": 5, "alias": "collector", "type": "CompleteNovel", "goal": 8},
        {"id": 6, "alias": "regular", "type": "SignIn"}]})";

class AchievementsScreensTest : public ServicesTest {
protected:
    AchievementsScreensTest() {
        // Must be written before Launch, as the configuration is read by the game that starts
        // there.
        content.Write("Configs/AchievementsConfiguration.json", kConfiguration);
        Launch();
        game.clock.Advance(2);  // past the daily-login evaluation
    }

    AchievementsService& Achievements() { return game.Get<AchievementsService>(); }
    AchieveRewardPopup& Gift() { return *game.FindUI<AchieveRewardPopup>(); }
    bool BarWaits() { return game.Get<PlayerProfileService>().ExperienceBarShouldWait(); }
    int ShownId() { return Gift().Achievement()->id; }
    // Until its buttons show, and at most as long as one presentation may take.
    void PlayThrough() {
        // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
        // next line.
        ASSERT_TRUE(game.clock.AdvanceUntil([this] { return Gift().property("buttonsShown").toBool(); }, 5));
    }
    void CompleteNovel(int times) {
        for (int time = 0; time < times; ++time)
            Achievements().ProcessCompletedNovel({.progress = StoryProgress::Released});
    }
};

}  // namespace

TEST_F(AchievementsScreensTest, ThreeAtOnceAreShownInTurnAndEachPaysItsOwnOnce) {
    const int diamonds = PlayerState::DiamondsCount();
    Achievements().ProcessRomanticThings();
    EXPECT_TRUE(Gift().Visible());

    // The second pays nothing and must still close.
    const struct {
        int id;
        int paidBefore;
        int paidAfter;
    } turns[] = {{1, 0, 10}, {2, 10, 10}, {3, 10, 25}};
    for (const auto& turn : turns) {
        EXPECT_EQ(ShownId(), turn.id);
        // The two steps enclose the moment of payment: at 0.45 seconds nothing has been added yet,
        // at 0.55 the reward is there.
        game.clock.Advance(0.45);
        EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + turn.paidBefore) << turn.id;
        game.clock.Advance(0.1);
        EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + turn.paidAfter) << turn.id;
        EXPECT_FALSE(Gift().property("buttonsShown").toBool()) << "not before the bar has come and gone";
        PlayThrough();
        EXPECT_TRUE(BarWaits());
        // Were the second call to count, it would close the next achievement unseen and the
        // following turn would find the wrong id.
        Gift().OnClose();
        Gift().OnClose();  // a double tap meets the next one's hidden buttons
    }
    EXPECT_FALSE(Gift().Visible());
    EXPECT_FALSE(BarWaits());
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 25);
}

TEST_F(AchievementsScreensTest, OneThatAKillLeftUnpaidIsShownAndPaidAtTheNextStartOnly) {
    const int diamonds = PlayerState::DiamondsCount();
    Achievements().ProcessRomanticThings();
    // Stops short of the payment at about half a second, so the state that is saved has three
    // unlocked achievements, none of them paid.
    game.clock.Advance(0.3);
    game.clock.Settle();

    Launch();
    EXPECT_TRUE(BarWaits()) << "the bar waits from the start for those still to be shown";
    game.clock.Advance(1.5);
    ASSERT_TRUE(Gift().Visible());
    // All three come back in their old order, including the one whose presentation had already
    // begun.
    for (const int id : {1, 2, 3}) {
        EXPECT_EQ(ShownId(), id);
        PlayThrough();
        Gift().OnClose();
    }
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 25);
    game.clock.Settle();

    Launch();
    // Twice the time after which the popup stood open at the last start, so its absence means that
    // nothing was left to show.
    game.clock.Advance(3);
    EXPECT_FALSE(Gift().Visible());
    EXPECT_FALSE(BarWaits());
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 25);
}

// Another device's save may arrive with some still to be shown, and a new configuration may no longer have them.
TEST_F(AchievementsScreensTest, UnshownOnesFromAnotherSaveAreShownAtOnceAndThoseNoLongerConfiguredHoldNothingBack) {
    auto& state = game.Get<novel::StateManager>();
    Achievements().ProcessRomanticThings();
    game.clock.Advance(0.3);
    game.clock.Settle();
    // Taken while all three are still to be shown. The turns below then clear them locally, so
    // that what appears later can come only from this copy.
    const novel::StateMap unshown = state.StoredGlobalState().value();
    for (int turn = 0; turn < 3; ++turn) {
        PlayThrough();
        Gift().OnClose();
    }
    ASSERT_FALSE(BarWaits());

    // No launch and no step of the clock follows: replacing the state has to open the popup by
    // itself.
    Await(state.ReplaceGlobalStateAsync(unshown));
    EXPECT_TRUE(BarWaits());
    ASSERT_TRUE(Gift().Visible()) << "the bar would otherwise wait for a popup that nothing opens";
    EXPECT_EQ(ShownId(), 1);
    game.clock.Settle();

    // The saved state still lists 1, 2 and 3 as to be shown, but the configuration now knows 4
    // alone.
    content.Write("Configs/AchievementsConfiguration.json", R"({"achievements": [
        {"id": 4, "alias": "bookworm", "type": "CompleteNovel", "goal": 5}]})");
    Launch();
    game.clock.Advance(3);
    EXPECT_FALSE(Gift().Visible());
    EXPECT_FALSE(BarWaits()) << "nothing can be shown, so nothing may hold the bar back";
}

TEST_F(AchievementsScreensTest, AnOfferWhileOneIsShownReplacesItAndBothArePaid) {
    const int diamonds = PlayerState::DiamondsCount();
    auto& configuration = game.Get<AchievementsConfiguration>();
    // Takes out ids 2 and 3, since the end of the range is not included. That leaves 1, 4, 5 and
    // 6, so index 2 is now id 5, which a single finished story unlocks.
    configuration.achievements.erase(configuration.achievements.begin() + 1, configuration.achievements.begin() + 3);
    configuration.achievements[2].goal = 1;
    configuration.achievements[2].rewardDiamonds = 7;
    Achievements().ProcessRomanticThings();
    game.clock.Advance(0.2);
    // Comes before the first one's payment is due. Its popup is replaced, and its 10 diamonds must
    // be paid all the same, next to the 7 of the second.
    CompleteNovel(1);
    EXPECT_EQ(ShownId(), 5);
    PlayThrough();
    Gift().OnClose();
    EXPECT_FALSE(Gift().Visible());
    EXPECT_FALSE(BarWaits());
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 10 + 7);
}

TEST_F(AchievementsScreensTest, TilesAndTheListCountProgressAndTheMainRewardPaysOnceAndGoesAtOnce) {
    auto& list = *game.FindUI<PlayerProfileAchievementsUI>();
    // Read again at each use, so that tiles from before the list was last shown are not looked at.
    const auto tiles = [&] { return list.property("tiles").value<QList<QObject*>>(); };
    const auto texts = [](const QObject* tile) {
        return tile->property("progressText").toString() + " " + tile->property("progressInPercentText").toString();
    };
    list.Show();
    game.clock.Advance(1);
    EXPECT_EQ(texts(tiles()[3]), "0 / 5 0 %");
    EXPECT_DOUBLE_EQ(tiles()[3]->property("progress").toDouble(), 0.01) << "an untouched goal still shows its bar";

    // Three stories give 3 of 5, which is 60 %, and 3 of 8, which is 37.5 and is shown as 38 %.
    // The goal of 0 must come out as 0 % and not as a division by zero.
    CompleteNovel(3);
    Achievements().ProcessRomanticThings();
    list.Show();
    game.clock.Advance(1);
    QStringList order;
    for (const QObject* tile : tiles()) order << tile->property("achieveId").toString() + ": " + texts(tile);
    EXPECT_EQ(order, QStringList({"1: 1 / 1 100 %", "2: 1 / 1 100 %", "3: 1 / 1 100 %", "4: 3 / 5 60 %",
                                  "5: 3 / 8 38 %", "6: 0 / 0 0 %"}));
    EXPECT_DOUBLE_EQ(tiles()[3]->property("progress").toDouble(), 0.6);
    // Three unlocked is half of the six and also just the number that the main reward asks for.
    EXPECT_EQ(list.property("totalProgressText"), "3 / 6");
    EXPECT_EQ(list.property("totalProgressInPercentText"), "50%");
    EXPECT_TRUE(list.property("mainRewardReady").toBool());

    const int keys = PlayerState::KeysCount();
    list.GetReward();
    // The second call must pay nothing: the keys rise by 5, not by 10.
    list.GetReward();
    EXPECT_EQ(PlayerState::KeysCount(), keys + 5);
    EXPECT_FALSE(list.property("mainRewardShown").toBool()) << "paid, the block goes at once";
}

TEST_F(AchievementsScreensTest, AnotherPlayersStateOverridesTheLocalOneAndHidesWhatIsOnlyOurs) {
    Achievements().ProcessRomanticThings();
    auto& details = *game.FindUI<AchieveDetailsPopup>();
    const auto& achieves = Achievements().Configuration().achievements;
    const struct {
        int index;
        std::optional<bool> override;
        QString progress;
        bool unlocked;
        bool share;
        bool date;
    } cases[] = {
        {0, {}, "1 / 1 100 %", true, true, true},
        {0, false, "1 / 1 100 %", false, false, false},
        {4, true, "1 / 1 100 %", true, false, false},
        {4, {}, "0 / 8 0 %", false, true, false},
    };
    for (const auto& each : cases) {
        Await(details.Init(achieves[each.index], each.override));
        const QObject* tile = details.property("preview").value<QObject*>();
        const bool overridden = each.override.has_value();
        EXPECT_EQ(details.property("unlocked").toBool(), each.unlocked) << each.index << overridden;
        EXPECT_EQ(details.property("shareShown").toBool(), each.share) << each.index << overridden;
        EXPECT_EQ(details.property("unlockedDateText").toString().startsWith("Unlocked: "), each.date) << each.index;
        // The small tile shows the local state whatever the override.
        AchievePreviewButton own(Achievements(), game.Device().terms, game.Get<novel::Navigator>());
        // A button of its own that is given the override, unlike the preview inside the details,
        // and so follows it.
        own.Init(achieves[each.index], each.override);
        EXPECT_EQ(own.property("progressText").toString() + " " + own.property("progressInPercentText").toString(),
                  each.progress);
        EXPECT_EQ(own.property("unlocked").toBool(), each.unlocked);
        EXPECT_EQ(tile->property("unlocked").toBool(), PlayerState::IsAchievementUnlocked(achieves[each.index].id));
    }
}

TEST_F(AchievementsScreensTest, ALateShareOfPlayersForAnAchievementNoLongerShownIsDropped) {
    Achievements().ProcessRomanticThings();
    const auto& achieves = Achievements().Configuration().achievements;
    EXPECT_EQ(Await(Achievements().GetAchievementPercent(achieves[4].id)), 0);  // known from now on
    auto& details = *game.FindUI<AchieveDetailsPopup>();
    // Not awaited: the first answer is still on its way when the second achievement, whose share
    // is already known, takes its place. Two seconds let the late answer arrive, and it must not
    // replace the 0.
    details.Init(achieves[0]);
    details.Init(achieves[4]);
    game.clock.Advance(2);
    EXPECT_EQ(details.Achievement()->id, achieves[4].id);
    EXPECT_EQ(details.property("globalStats").toInt(), 0);

    // Also proves the check above, as the dropped answer would have been this 100 and not another
    // 0.
    Await(details.Init(achieves[0]));
    EXPECT_EQ(details.property("globalStats").toInt(), 100) << "the answer that is still wanted is shown";
}
