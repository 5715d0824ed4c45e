/*
 * Drives the queue of popups offered at start-up, and the low-storage warning, against a launched
 * test game. The fixture quiets the game's own popups through preferences and a reported disk
 * size, so that tests decide what is on offer. They register fakes with the UI manager, build a
 * queue over it and call Initialize; each fake counts how often it is asked and can throw or stay
 * hidden. Hiding the popup on the screen is what moves the queue on to the next.
 */
#include "../../services/ServicesTest.h"
#include "device/DiskSpace.h"
#include "novel/uis/UIManager.h"
#include "screens/shared/StartPopupsManager.h"
#include "screens/startpopups/NotEnoughStoragePopup.h"
#include "screens/startpopups/RateUsPopup.h"
#include "services/foundation/Constants.h"
#include "ui/widgets/InputBlockerUI.h"

namespace {

// The zero fade time lets the tests check visibility straight after Show or Hide, without
// advancing the clock.
class FakeStartPopup : public novel::ManagedUI, public IDisplayableOnStart {
public:
    // StaysHidden returns from Show normally yet never becomes visible, so a queue that waited for
    // it to hide would wait forever.
    enum class Showing { Shows, Throws, StaysHidden };

    explicit FakeStartPopup(bool answer, Showing showing = Showing::Shows)
        : ManagedUI({.fadeTime = 0}), answer(answer), _showing(showing) {}

    bool CanBeShown() override {
        ++asked;
        return answer;
    }
    void Show() override {
        if (_showing == Showing::Throws) throw Error("its view is missing");
        if (_showing == Showing::Shows) ManagedUI::Show();
    }

    // Left changeable so that a test can retire a popup that stays registered.
    bool answer;
    int asked = 0;

private:
    Showing _showing;
};

class StartPopupsTest : public ServicesTest {
protected:
    void SetUp() override {
        Launch();
        // The game's own start popups stay away, so that only the fakes are offered.
        game.Device().preferences.SetInt(RateUsPopup::kCompletedKey, 1);
        // Well above the billion bytes under which the storage warning asks to be shown.
        device::ReportFreeDiskSpace(5'000'000'000);
        game.Device().preferences.SetInt(Constants::LaunchesCount, 2);
    }
    // The size is reported outside the game object, so it is cleared here for the tests that
    // follow.
    void TearDown() override { device::ReportFreeDiskSpace({}); }

    // The UI manager takes ownership; the reference is for checking and steering the fake.
    FakeStartPopup& Add(bool answer, FakeStartPopup::Showing showing = FakeStartPopup::Showing::Shows) {
        return game.Get<novel::UIManager>().AddUI(std::make_unique<FakeStartPopup>(answer, showing));
    }
    // A second call builds the new manager first and then destroys the old one, so a reference
    // from an earlier call must not be used afterwards.
    StartPopupsManager& Manager(std::function<Task<>()> refreshLeague = {}) {
        _manager = std::make_unique<StartPopupsManager>(game.Get<novel::UIManager>(), game.Device().preferences,
                                                        std::move(refreshLeague));
        return *_manager;
    }
    bool Blocked() { return game.FindUI<InputBlockerUI>()->Visible(); }

private:
    std::unique_ptr<StartPopupsManager> _manager;
};

TEST_F(StartPopupsTest, OffersEachPopupOnceInTurnAndPassesOverOnesThatFailToShow) {
    FakeStartPopup& declines = Add(false);
    FakeStartPopup& throws = Add(true, FakeStartPopup::Showing::Throws);
    FakeStartPopup& staysHidden = Add(true, FakeStartPopup::Showing::StaysHidden);
    FakeStartPopup& first = Add(true);
    FakeStartPopup& second = Add(true);
    StartPopupsManager& manager = Manager();

    // One call passes over three popups, which decline, throw and stay hidden, and stops at the
    // first that is really visible.
    Await(manager.Initialize());
    EXPECT_TRUE(first.Visible());
    EXPECT_EQ(manager.CurrentShown(), &first);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(second.asked, 0) << "the next is asked only once the one on the screen has hidden";
    EXPECT_TRUE(game.log.Contains("its view is missing"));

    first.Hide();
    EXPECT_TRUE(second.Visible());
    second.Hide();
    // Showing a popup again outside the queue must not set it going: the counts below stay at 1.
    first.Show();
    first.Hide();
    EXPECT_EQ(manager.CurrentShown(), nullptr);
    for (const FakeStartPopup* popup : {&declines, &throws, &staysHidden, &first, &second}) EXPECT_EQ(popup->asked, 1);
    EXPECT_FALSE(throws.Visible());
}

TEST_F(StartPopupsTest, TheFirstLaunchAsksNothing) {
    FakeStartPopup& popup = Add(true);
    game.Device().preferences.SetInt(Constants::LaunchesCount, 1);
    // A short block would be over when Initialize ends, so any change of visibility is recorded,
    // not just the final state.
    bool blocked = false;
    QObject::connect(game.FindUI<InputBlockerUI>(), &novel::ManagedUI::OnVisibilityChanged, [&] { blocked = true; });

    Await(Manager([]() -> Task<> { throw Error("the league is not asked at the first launch"); }).Initialize());
    EXPECT_EQ(popup.asked, 0);
    EXPECT_FALSE(blocked);
    EXPECT_FALSE(game.log.Contains("the league is not asked"));
}

// Touches wait for the league's state, but a refresh that fails or never ends cannot keep them from the screen.
TEST_F(StartPopupsTest, ALeagueRefreshThatFailsOrHangsHoldsTouchesOnlyUntilItGivesUp) {
    // Never completed, so its task stays pending for as long as the test runs.
    const CompletionSource<> never;
    const struct {
        const char* name;
        std::function<Task<>()> refresh;
        double seconds;
    } cases[] = {
        {"failing", []() -> Task<> { throw Error("the league is down"); }, 0},
        {"hanging", [never] { return never.GetTask(); }, StartPopupsManager::kRefreshTimeout},
    };
    for (const auto& refresh : cases) {
        SCOPED_TRACE(refresh.name);
        FakeStartPopup& popup = Add(true);
        game.log.Clear();
        // Kept rather than awaited at once, so that the hanging case can be looked at one second
        // before its timeout; Await then sees it through.
        const Task<> start = Manager(refresh.refresh).Initialize();
        if (refresh.seconds > 0) {
            game.clock.Advance(refresh.seconds - 1);
            EXPECT_TRUE(Blocked());
            EXPECT_EQ(popup.asked, 0);
        }
        Await(start);
        EXPECT_FALSE(Blocked());
        EXPECT_TRUE(popup.Visible());
        EXPECT_TRUE(game.log.Contains("StartPopupsManager: unable to refresh leaderboard result. "));
        popup.Hide();
        // This popup is still registered in the next round and would otherwise take the screen
        // before the new one.
        popup.answer = false;
    }
}

TEST_F(StartPopupsTest, TheStorageWarningShowsBelowAGigabyteFreeDownToNothing) {
    NotEnoughStoragePopup& popup = *game.FindUI<NotEnoughStoragePopup>();
    const struct {
        // -1 stands for a size that could not be read: it logs N/A and raises no warning, while a
        // true 0 does.
        qint64 free;
        bool shown;
        // The text is rounded but the choice is made on exact bytes: 999'999'999 logs as 1000 MB
        // and still warns, 1'000'000'000 logs as 1 GB and does not.
        const char* logged;
    } cases[] = {
        {0, true, "0 B"},
        {500, true, "500 B"},
        {1'000, true, "1 kB"},
        {999'999'999, true, "1000 MB"},
        {1'000'000'000, false, "1 GB"},
        {-1, false, "N/A"},
    };
    for (const auto& disk : cases) {
        SCOPED_TRACE(disk.free);
        device::ReportFreeDiskSpace(disk.free);
        game.log.Clear();
        EXPECT_EQ(popup.CanBeShown(), disk.shown);
        EXPECT_TRUE(game.log.Contains(QString("Storage memory left: ") + disk.logged));
    }
    // Without a reported size the answer comes from the folder itself.
    device::ReportFreeDiskSpace({});
    EXPECT_EQ(NotEnoughStoragePopup::GetFreeDiskSpace(content.Path("no such folder")), -1);
    EXPECT_GT(NotEnoughStoragePopup::GetFreeDiskSpace(content.Path()), 0);
}

TEST_F(StartPopupsTest, TheStorageWarningOpensTheSystemSettingsAndStays) {
    NotEnoughStoragePopup& popup = *game.FindUI<NotEnoughStoragePopup>();
    FakeLinks& links = game.platform.links;
    popup.Show();
    popup.OpenSystemSettings();
    EXPECT_EQ(links.settingsOpened, 1);
    EXPECT_TRUE(links.opened.isEmpty());
    EXPECT_TRUE(popup.Visible());

    // Where the system has no settings to open, the warning stays up for the player to deal with.
    links.hasSettings = false;
    popup.OpenSystemSettings();
    // Still 1 from the first call, so the second opened nothing.
    EXPECT_EQ(links.settingsOpened, 1);
    EXPECT_TRUE(game.log.Contains("No system settings to open."));
    EXPECT_TRUE(popup.Visible());
}

}  // namespace
