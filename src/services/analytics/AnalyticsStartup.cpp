/*
 * Installs the two analytics implementors, then sends the once-only events, using flags in the
 * device's preferences. The order matters, since the manager drops events while it has no
 * implementors.
 */
#include "services/analytics/AnalyticsStartup.h"

#include "device/Device.h"
#include "services/abtests/AbTestsService.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/analytics/DeviceInfo.h"
#include "services/analytics/Implementors.h"

using namespace CommonEventsData;

void StartAnalytics() {
    novel::Engine& engine = novel::Engine::Current();
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    AnalyticsManager::Implementors services;
    // Events reach the implementors in this order, so Amplitude gets the map before AppsFlyer can
    // add to it.
    services.push_back(engine.Construct<AmplitudeAnalyticsServiceImplementor>());
    services.push_back(engine.Construct<AppsFlyerAnalyticsServiceImplementor>());
    analytics.InitializeService(std::move(services));

    device::Preferences& preferences = device::Current().preferences;
    const auto firstTime = [&](const QString& key) {
        // Any value but 1 counts as the first time. The flag is set before the event is sent, so
        // the next call with this key returns false.
        const bool first = preferences.GetInt(key) != 1;
        preferences.SetInt(key, 1);
        return first;
    };
    if (firstTime("FirstLaunchEvent")) analytics.SendEvent(FirstlaunchSplashscreenShownEvent);
    if (firstTime("ShowTrackAlert")) {
        analytics.SendEvent(AnalyticspermissionShownEvent);
        analytics.SendEvent(DeviceInfo::IsIdfaReceived() ? AnalyticspermissionAllowedEvent
                                                         : AnalyticspermissionDeniedEvent);
    }
    preferences.Save();
}
