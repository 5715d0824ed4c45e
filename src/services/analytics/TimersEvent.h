// Measures how long the player waits for the start or for an episode, one loading at a time, and reports it.
// Time in the background is left out. It is there before the engine starts.
#pragma once

#include "device/Preferences.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/foundation/AppLifecycle.h"

class TimersEvent : public novel::Service, public ILoadingTimer {
    Q_OBJECT
public:
    TimersEvent(AnalyticsManager& analytics, AppLifecycle& lifecycle, device::Preferences& preferences);
    static TimersEvent& Instance();

    // Ignored while a loading is measured.
    void StartTimer(const QString& loadingName) override;
    void StopTimer() override;
    bool LoadingTimerActive() const { return _running; }

private:
    double ForegroundTime() const;
    void Send(bool finished);

    AnalyticsManager& _analytics;
    device::Preferences& _preferences;
    QString _loadingName;
    bool _running = false;
    double _startedAt = 0;
    double _backgroundSeconds = 0;
    std::optional<double> _pausedAt;
};
