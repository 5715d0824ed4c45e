/*
 * Runs the start popups as a chain driven by visibility signals. The constructor collects the
 * candidates, `Initialize` waits for the league and makes the first `Advance`, and from then on
 * the hiding of the shown popup calls `Advance` again through `VisibilityChanged`. `_next` only
 * grows, so no popup is asked twice.
 */
#include "screens/shared/StartPopupsManager.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "core/Text.h"
#include "device/Preferences.h"
#include "novel/uis/UIManager.h"
#include "services/foundation/Constants.h"
#include "ui/widgets/InputBlockerUI.h"

StartPopupsManager::StartPopupsManager(const novel::UIManager& uis, const device::Preferences& preferences,
                                       std::function<Task<>()> refreshLeague)
    : _uis(uis), _preferences(preferences), _refreshLeague(std::move(refreshLeague)) {
    // The list is settled here: a UI that the manager gets later is not offered.
    for (novel::ManagedUI* ui : uis.All()) {
        if (auto* start = dynamic_cast<IDisplayableOnStart*>(ui)) _startPopups.push_back({ui, start});
    }
}

Task<> StartPopupsManager::Initialize() {
    if (_preferences.GetInt(Constants::LaunchesCount) <= 1) co_return;
    // Held until the coroutine ends, so it spans both the refresh and the first `Advance`.
    const InputBlockerUI::Hold blocker(_uis.GetUI<InputBlockerUI>());
    co_await RefreshLeaderboardResultAsync();
    Advance();
}

Task<> StartPopupsManager::RefreshLeaderboardResultAsync() {
    if (!_refreshLeague) co_return;
    try {
        // Running out of time becomes an exception, so it ends like a failed refresh: with a
        // warning, after which the popups go on.
        if (!co_await EndsWithin(_refreshLeague(), kRefreshTimeout)) throw Error("no answer in time");
    } catch (const std::exception& error) {
        Log::Warning(QString("StartPopupsManager: unable to refresh leaderboard result. ") + error.what());
    }
}

void StartPopupsManager::Advance() {
    while (_next < _startPopups.size()) {
        // `_next` moves on before the popup is tried, so one that declines or fails is not tried
        // again.
        const Popup& popup = _startPopups[_next++];
        if (popup.ui && TryShow(popup)) return;
    }
    _currentShown = nullptr;
}

// A popup that throws, or that is not on the screen once shown, is passed over, so that it cannot hold up the rest.
bool StartPopupsManager::TryShow(const Popup& popup) {
    try {
        if (!popup.start->CanBeShown()) return false;
        _currentShown = popup.ui;
        popup.ui->Show();
    } catch (const std::exception& error) {
        Log::Error(Format("The start popup {0} failed: {1}", popup.ui->Name(), error.what()));
        if (popup.ui->Visible()) popup.ui->Hide();
    }
    if (!popup.ui->Visible()) return false;
    _watch = connect(popup.ui, &novel::ManagedUI::OnVisibilityChanged, this, &StartPopupsManager::VisibilityChanged);
    connect(popup.ui, &QObject::destroyed, this, [this] { VisibilityChanged(false); }, Qt::SingleShotConnection);
    return true;
}

void StartPopupsManager::VisibilityChanged(bool visible) {
    if (visible) return;
    disconnect(_watch);
    // QPointer is already null when `destroyed` is emitted. After an ordinary hide it is not, and
    // the connection has to go, or the popup's later destruction would advance the queue once
    // more.
    if (_currentShown) disconnect(_currentShown, &QObject::destroyed, this, nullptr);
    Advance();
}
