/*
 * Turns both version texts into lists of numbers, once the remote configuration is there, and
 * compares the lists. A text that does not parse ends in a warning and the answer true.
 */
#include "services/foundation/AppVersionComparer.h"

#include "core/Signals.h"
#include "services/foundation/IRemoteConfigManager.h"

namespace {

std::optional<std::vector<int>> ParseVersion(const QString& text) {
    std::vector<int> parts;
    for (const QString& part : text.split('.')) {
        const auto number = ParseInt(part);
        if (!number || *number < 0) return std::nullopt;
        parts.push_back(*number);
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

}  // namespace

Task<bool> AppVersionComparer::CompareAppVersion() {
    // The signal is awaited only when the configuration is not there yet; otherwise the wait could
    // last until some later update.
    if (!_remoteConfig.IsInitialized()) co_await WaitSignal(_remoteConfig, &IRemoteConfigManager::OnConfigUpdated);
    const QString latestVersion = _remoteConfig.GetValue("LatestAppVersion");
    Log::Info("Current app version: " + _currentVersion);
    Log::Info("Latest app version: " + latestVersion);

    const auto current = ParseVersion(_currentVersion);
    const auto latest = ParseVersion(latestVersion);
    // Lists compare number by number from the left: 1.10 is above 1.9 because 10 > 9, though as
    // text it would be below.
    if (current && latest) co_return *current >= *latest;
    // If both texts are unreadable, the warning names only the latest version.
    Log::Warning(
        Format("'{0}' is not a version; the game counts as up to date", latest ? _currentVersion : latestVersion));
    co_return true;
}
