/*
 * Plays the wheel whose spins are paid for with adverts, on a clock the tests move by hand: when a
 * spin is allowed, what it pays, and that a spin cut short is paid just once. The fixture launches
 * with adverts to be had, and SpinOnce goes from showing the wheel to a closed advert, after which
 * the wheel turns as the clock advances. The wait and the position in the prize cycle are stored
 * values that outlast a relaunch. The last two tests use a WheelControl of their own, without the
 * controller.
 */
#include "../../services/ServicesTest.h"
#include "novel/uis/UIManager.h"
#include "screens/shared/ConfirmationUI.h"
#include "screens/wheel/FortuneWheelController.h"
#include "services/ads/IAdsManager.h"
#include "services/foundation/Constants.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerState.h"

namespace {

class FortuneWheelTest : public ServicesTest {
protected:
    FortuneWheelTest() { LaunchWithAds(); }

    // Every request of the advert network finds an advert.
    void LaunchWithAds() {
        game.Recreate();
        // Reminders are posted from the second launch on.
        game.Device().preferences.SetInt(Constants::LaunchesCount, 2);
        // Set between Recreate and Initialize, so that the start-up already finds it.
        game.Device().adverts.SetFill(device::RewardedVideo::Fill::Always);
        Initialize();
        game.clock.AdvanceUntil([this] { return game.Get<IAdsManager>().IsAdsReady(); }, 10);
    }

    // Looked up at each call, because a relaunch recreates the game and a kept reference would
    // point into the old one.
    FortuneWheelController& Wheel() { return *game.FindUI<FortuneWheelController>(); }
    const FortuneWheelConfiguration& Table() { return game.Get<const FortuneWheelConfiguration>(); }
    int Diamonds() { return PlayerState::DiamondsCount(); }

    // Shows the wheel and has an advert watched to its end and closed, which starts a spin.
    void SpinOnce() {
        Wheel().Show();
        Wheel().SpinForAds();
        WatchAndClose();
    }
    void WatchAndClose() {
        device::RewardedVideo& adverts = game.Device().adverts;
        // Nothing is current until the advert opens, so the wait is for both: an advert on the
        // screen and its countdown at zero. Closing sooner would earn no spin.
        game.clock.AdvanceUntil([&] { return adverts.Current() && adverts.Current()->secondsLeft == 0; }, 60);
        adverts.Close();
        // The library tells of the end a moment later.
        game.clock.Advance(0.1);
    }
};

// Measured on the validated clock, which a relaunch takes from the server.
TEST_F(FortuneWheelTest, ASecondSpinIsRefusedWithTheNoticeUntilADayAfterTheFirst) {
    SpinOnce();
    game.clock.Advance(10);
    // The hours add up: 23 after the spin it is refused, 2 more make 25 and it is allowed.
    for (const auto& [hours, refused] : {std::pair{23, true}, {2, false}}) {
        game.clock.SetWallTime(game.clock.WallTime().addSecs(hours * 3600));
        LaunchWithAds();
        Wheel().Show();
        Wheel().SpinForAds();
        EXPECT_EQ(game.Device().adverts.Current().has_value(), !refused) << hours;
        EXPECT_EQ(game.FindUI<ConfirmationUI>()->Visible(), refused) << hours;
    }
}

// Left open through the wait, the screen offers the spin again when it is due.
TEST_F(FortuneWheelTest, TheSpinButtonOffersTheSpinAgainWhenTheWaitEndsWhileOpen) {
    SpinOnce();
    // Past the end of the turning, so that the label speaks of the wait.
    game.clock.Advance(Table().spinSeconds + 1);
    const auto label = [this] { return Wheel().property("spinButtonText").toString(); };
    EXPECT_TRUE(label().startsWith("Next spin at")) << label().toStdString();
    game.clock.Advance(24 * 3600);
    EXPECT_EQ(label(), "Spin");
    EXPECT_TRUE(Wheel().property("adSpinReady").toBool());
}

// A watched advert's spin is paid once whichever way it is cut short: the screen goes, the game quits or is killed.
TEST_F(FortuneWheelTest, ASpinCutShortIsPaidOnceAtItsEndOrTheNextStart) {
    // The kill has nothing to do here: the relaunch below recreates the game without a Quit before
    // it.
    const std::vector<std::pair<const char*, std::function<void()>>> endings = {
        {"hide", [this] { Wheel().OnCloseClick(); }},
        {"quit", [this] { game.Quit(); }},
        {"kill", [] {}},
    };
    // The expected total across all rounds; a prize of another currency leaves it as it is.
    int paid = Diamonds();
    for (int spin = 0; spin < int(endings.size()); ++spin) {
        const auto& [name, end] = endings[spin];
        // Each spin moves the position on by one, so rounds 0, 1 and 2 win the table's entries 0,
        // 1 and 2.
        const WheelPrize prize = Table().simpleWheelPrize[spin];
        // Ends the wait left by the round before, which would have this spin refused.
        GlobalValues::WriteDate(TimerExtensions::GetTimerKey(TimerType::FortuneWheelAds), GlobalValues::MinimumDate());
        SpinOnce();
        game.clock.Advance(1);
        end();
        game.clock.Advance(1);
        // The first relaunch may pay what is still owed; the second shows that it is not paid
        // again.
        for (int launch = 0; launch < 2; ++launch) {
            LaunchWithAds();
            game.clock.Advance(1);
        }
        if (prize.type == CurrencyType::Diamonds) paid += prize.count;
        EXPECT_EQ(Diamonds(), paid) << name;
        // The position counts from 1 and moves once per spin, so it is 2 after round 0.
        EXPECT_EQ(GlobalValues::ReadInt(Constants::SpinCountAlias), spin + 2) << name;
    }
}

TEST_F(FortuneWheelTest, APositionMissingOrOutsideTheCycleCountsAsOneAndTheLastStartsItAgain) {
    for (const auto& [stored, position] : std::vector<std::pair<QString, int>>{
             {"", 1}, {"0", 1}, {"-3", 1}, {"22", 1}, {"seven", 1}, {"2", 2}, {"21", 21}}) {
        GlobalValues::WriteText(Constants::SpinCountAlias, stored);
        EXPECT_EQ(Wheel().DefaultSpinCount(), position) << stored.toStdString();
    }
    // The loop above has left position 21 stored, the last of the cycle. The spin therefore wins
    // entry 20 and the position goes back to 1.
    const WheelPrize last = Table().simpleWheelPrize[20];
    const int keys = PlayerState::KeysCount();
    SpinOnce();
    game.clock.Advance(Table().spinSeconds + 1);
    // Table sectors count from 1, those of the control from 0.
    EXPECT_EQ(Wheel().Wheel()->SectorUnderPointer(), last.wheelNum - 1);
    EXPECT_EQ(PlayerState::KeysCount(), keys + (last.type == CurrencyType::Keys ? last.count : 0));
    EXPECT_EQ(GlobalValues::ReadInt(Constants::SpinCountAlias), 1);
}

TEST_F(FortuneWheelTest, TheWheelStopsOnEverySectorItIsAskedFromWhereverItStands) {
    WheelControl wheel(QList<WheelSector>(12));
    // Covers stopping where the wheel already stands, as with 0 at the start and the second 7, and
    // targets both ahead of and behind the last one.
    for (const int sector : {0, 7, 7, 11, 1, 5, 0}) {
        int calls = 0;
        wheel.StartSpin(sector, 3, [&] { ++calls; });
        // One second into a spin of three the callback must not have run; at four it has run
        // exactly once.
        game.clock.Advance(1);
        EXPECT_EQ(calls, 0);
        game.clock.Advance(3);
        EXPECT_EQ(wheel.SectorUnderPointer(), sector);
        EXPECT_EQ(calls, 1);
    }
    int calls = 0;
    wheel.StartSpin(4, 3, [&] { ++calls; });
    // Stopping drops the callback for good, even once the spin's full time has passed.
    wheel.StopSpin();
    game.clock.Advance(4);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(wheel.IsSpinning());
}

TEST_F(FortuneWheelTest, OnlyTheFirstShownEntryOfASectorPrintsItsAmount) {
    WheelControl wheel({{CurrencyType::Diamonds, 5}, {CurrencyType::Keys, 1}, {CurrencyType::Diamonds, 9}});
    wheel.InitSectors({
        {.wheelNum = 1, .type = CurrencyType::Diamonds, .count = 30, .displayOnSector = false},
        {.wheelNum = 1, .type = CurrencyType::Diamonds, .count = 40, .displayOnSector = true},
        {.wheelNum = 1, .type = CurrencyType::Diamonds, .count = 50, .displayOnSector = true},
        {.wheelNum = 2, .type = CurrencyType::Keys, .count = -2, .displayOnSector = true},
        {.wheelNum = 4, .type = CurrencyType::Keys, .count = 8, .displayOnSector = true},
    });
    // Sector 1 skips the hidden 30, prints 40 and ignores 50. Sector 2 prints 0 for -2. Sector 3
    // has no entry and keeps its 9, and the entry for sector 4 has no place on a wheel of three.
    QList<int> printed;
    for (const QVariant& sector : wheel.Sectors()) printed.append(sector.toMap()["amount"].toInt());
    EXPECT_EQ(printed, QList<int>({40, 0, 9}));
}

}  // namespace
