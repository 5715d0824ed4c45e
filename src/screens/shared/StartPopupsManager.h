// Offers the start popups one at a time, for one run of the game: every managed UI that is IDisplayableOnStart, in
// the order the UI manager lists them, is asked once whether it would show; one that would is shown, and the next is
// asked only once it has hidden. Nothing is offered at the first launch.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "core/Task.h"
#include "screens/shared/StartPopups.h"

namespace device {
class Preferences;
}
namespace novel {
class ManagedUI;
class UIManager;
}  // namespace novel

class StartPopupsManager : public QObject {
    Q_OBJECT
public:
    // How long the league state may take to refresh before the popups go on without it.
    static constexpr double kRefreshTimeout = 10;

    // `refreshLeague` brings the league's results up to date before the popups are asked; empty while the game has
    // no leagues.
    StartPopupsManager(const novel::UIManager& uis, const device::Preferences& preferences,
                       std::function<Task<>()> refreshLeague = {});

    // Ends once the first popup to show is on the screen, or none would show; touches wait until then.
    Task<> Initialize();

    // The popup shown last, while it is on the screen.
    const novel::ManagedUI* CurrentShown() const { return _currentShown; }

private:
    struct Popup {
        QPointer<novel::ManagedUI> ui;
        IDisplayableOnStart* start;
    };

    Task<> RefreshLeaderboardResultAsync();
    void Advance();
    bool TryShow(const Popup& popup);
    void VisibilityChanged(bool visible);

    const novel::UIManager& _uis;
    const device::Preferences& _preferences;
    std::function<Task<>()> _refreshLeague;
    std::vector<Popup> _startPopups;
    size_t _next = 0;
    QPointer<novel::ManagedUI> _currentShown;
    QMetaObject::Connection _watch;
};
