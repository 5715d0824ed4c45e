/*
 * Keeps the messaging token of the device in use in the account's user data. A device that checks
 * in reads the stored token, notifies its holder if that is another device, and then stores its
 * own.
 */
#include "services/account/ActiveDevice.h"

#include "core/Log.h"
#include "core/Signals.h"

namespace {
constexpr auto kTokenKey = "FCMToken";
}

Task<> ActiveDevice::CheckForActiveSession() {
    // Without its own token, this device would take itself for another one.
    co_await WaitForTokenAsync();
    // Must be read before registration overwrites it, or the other device could no longer be
    // found. If the read fails, nothing is registered.
    const auto data = co_await _playFab.GetUserData();
    if (!data) co_return Log::Warning("Error getting Active Session data: " + data.GetError().Report());

    const QString active = data->value(kTokenKey);
    // An empty value means that no device has registered yet.
    if (!active.isEmpty() && active != _messages.Token()) {
        Log::Info("Another device is currently logged in. Pushing logout function.");
        _functions.NotifyActiveSession(active);
    }
    co_await RegisterFCMToken();
}

Task<> ActiveDevice::RegisterFCMToken() {
    co_await WaitForTokenAsync();
    const auto saved = co_await _playFab.UpdateUserData(kTokenKey, _messages.Token());
    if (!saved) co_return Log::Warning("Error setting session: " + saved.GetError().Report());
    Log::Info("Session set successfully.");
}

Task<> ActiveDevice::WaitForTokenAsync() {
    return WaitUntil(this, _messages, &IMessageReceiver::OnTokenReceived,
                     [this] { return !_messages.Token().isEmpty(); });
}
