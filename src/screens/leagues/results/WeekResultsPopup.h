// The result of a finished competition week, offered among the start popups while the backend keeps it unseen: the
// player was promoted, held the league or was relegated, with the place, the week's league experience and, for a place
// that earned them, the diamonds and the league's frame.
//
// Callers may rely on this: closing pays a result once on this device, whichever button closes it and whenever the
// game is quit. The diamonds, the frame and the avatar are granted, saved and the result marked claimed (a device
// preference) before the diamonds are counted on the screen; a result shown again, because the backend still reports
// it unseen, closes without paying. A failed save keeps the popup open, and the next close saves again without paying
// again. The backend is told that the result was seen after the popup has gone; that call's failure is only logged.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Flow.h"
#include "novel/uis/ManagedUI.h"
#include "screens/currency/SlidingCurrencyBar.h"
#include "screens/leagues/results/WeekResultPage.h"
#include "screens/shared/StartPopups.h"
#include "screens/shared/portrait/PlayerPortrait.h"

class ICustomSaves;
class LeaderboardsService;
class PlayerProfileService;
namespace device {
class Preferences;
class Terms;
}  // namespace device

class WeekResultsPopup : public novel::ManagedUI, public IDisplayableOnStart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(WeekResultPage page READ Page NOTIFY changed)
    // The player's avatar in the frame won, while the page shows one.
    Q_PROPERTY(PlayerPortrait* framePortrait READ FramePortrait CONSTANT)
    // Slides down from above the screen to count the diamonds paid.
    Q_PROPERTY(SlidingCurrencyBar* diamondsBar READ DiamondsBar CONSTANT)
    // A close is under way: the buttons wait.
    Q_PROPERTY(bool closing READ Closing NOTIFY changed)
public:
    static constexpr double SlideTime = 0.5;

    WeekResultsPopup(LeaderboardsService& leaderboards, const LeaderboardLeagueVisualsConfiguration& looks,
                     PlayerProfileService& profile, Wallet& wallet, ICustomSaves& saves,
                     device::Preferences& preferences, device::Terms& terms);

    void Start() override;
    // The league state, as the start popups refreshed it, holds a result not seen yet.
    bool CanBeShown() override;
    // Shows that result; nothing without one.
    void Show() override;
    // Any result, such as one that a test command made.
    void ShowResult(LeaderboardResultData result);

    // Test actions, which the cheat menu's screen tests bind: made-up results (WeekResultTests), shown as `ShowResult`
    // shows any. The next of promoted, held and relegated, in turn; the next of the highest league's four, in turn,
    // and nothing without that league; one of the state, and nothing without leagues.
    void TestNextWeekResult();
    void TestNextEternalResult();
    void ShowTestResult(WeekResultState state);

    Q_INVOKABLE void CloseResultByCloseButton() { CloseResultAsync("close_button"); }
    Q_INVOKABLE void CloseResultByActionButton() { CloseResultAsync("action_button"); }

    // The result on the screen, with the highest league's rewards applied.
    const std::optional<LeaderboardResultData>& DisplayedResult() const { return _displayed; }
    WeekResultPage Page() const { return _page; }

signals:
    void changed();

private:
    PlayerPortrait* FramePortrait() { return &_framePortrait; }
    SlidingCurrencyBar* DiamondsBar() { return &_diamondsBar; }
    bool Closing() const { return _closing.IsRunning(); }

    // The league state's own copy of the result, which the popup writes too; null for a result from elsewhere.
    LeaderboardResultData* CachedResult(const LeaderboardResultData& result);
    void Refresh();
    Task<> CloseResultAsync(QString action);
    // Pays what the result names, unless this showing has.
    void PayRewards(const LeaderboardResultData& result);
    void MarkSeen(const QString& action);
    Task<> MarkResultSeenAsync(QString weekKey);
    void SendEvent(const char* event, const QString& action = {}) const;

    LeaderboardsService& _leaderboards;
    const LeaderboardLeagueVisualsConfiguration& _looks;
    PlayerProfileService& _profile;
    Wallet& _wallet;
    ICustomSaves& _saves;
    device::Preferences& _preferences;
    PlayerPortrait _framePortrait;
    SlidingCurrencyBar _diamondsBar;
    Flow _closing{[this] { emit changed(); }};
    std::optional<LeaderboardResultData> _displayed;
    WeekResultPage _page;
    // This showing has paid; the diamonds it paid wait to be counted.
    bool _rewardsApplied = false;
    std::optional<BalanceChange> _uncounted;
    int _testStateIndex = 0;
    int _eternalTestStateIndex = 0;
};
