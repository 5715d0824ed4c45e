/*
 * Waits for the Firebase dependencies, then repeats the fetch until one succeeds and keeps its
 * values for GetValue. Both waits poll once a second without a limit, so offline the update simply
 * stays pending and IsInitialized stays false.
 */
#include "services/foundation/RemoteConfigManagerFirebase.h"

#include <QUuid>

#include "cloud/RemoteConfigClient.h"
#include "core/Clock.h"
#include "device/Device.h"
#include "services/foundation/FirebaseDependencies.h"

namespace {

constexpr double kRetrySeconds = 1;
// Renaming this key would give every existing installation a new id, and so possibly other test
// groups.
constexpr auto kInstanceIdKey = "RemoteConfigInstanceId";

void LogStage(const char* stage, int tries) {
    Log::Info(Format("Firebase Remote Configs. Stage: {0}. Try count: {1}", stage, tries));
}

}  // namespace

RemoteConfigManagerFirebase::RemoteConfigManagerFirebase(cloud::RemoteConfigClient& client,
                                                         FirebaseDependencies& dependencies, device::Device& device)
    : _client(client), _dependencies(dependencies), _device(device) {
    UpdateAsync();
}

QString RemoteConfigManagerFirebase::GetValue(const QString& key, const QString& defaultValue) const {
    // Between the dependencies becoming available and the end of the fetch the map is still empty,
    // so a key gives the empty text then, even when the caller passed a default.
    return _dependencies.IsAvailable() ? _values.value(key) : defaultValue;
}

Task<> RemoteConfigManagerFirebase::UpdateAsync() {
    int waits = 0;
    for (; !_dependencies.IsAvailable(); ++waits) co_await Delay(kRetrySeconds);
    LogStage("Dependency Fixes", waits);

    int retries = 0;
    auto fetched = co_await _client.Fetch(InstanceId(), _device.info.language);
    for (; !fetched; ++retries) {
        co_await Delay(kRetrySeconds);
        fetched = co_await _client.Fetch(InstanceId(), _device.info.language);
    }
    LogStage("Fetching", retries);

    // The values come first, then the flag, then the signal: a listener that reads at once finds
    // both in place.
    _values = fetched.Value();
    LogStage("Activating", 0);
    _initialized = true;
    emit OnConfigUpdated();
}

// Keeps this installation in the same test groups. The device's id will not do: it signs the player in.
QString RemoteConfigManagerFirebase::InstanceId() const {
    device::Preferences& preferences = _device.preferences;
    if (!preferences.HasKey(kInstanceIdKey)) {
        preferences.SetString(kInstanceIdKey, QUuid::createUuid().toString(QUuid::Id128));
    }
    return preferences.GetString(kInstanceIdKey);
}
