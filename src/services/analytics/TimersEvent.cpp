/*
 * Keeps a clock of foreground time and reads it at the start and at the end of a loading. The
 * lifecycle signals feed that clock whether or not a loading runs, so `_backgroundSeconds` grows
 * over the whole run and only differences between two readings mean anything.
 */
#include "services/analytics/TimersEvent.h"

#include "core/Clock.h"
#include "novel/Engine.h"
#include "services/foundation/SceneNames.h"

using namespace CommonEventsData;

TimersEvent::TimersEvent(AnalyticsManager& analytics, AppLifecycle& lifecycle, device::Preferences& preferences)
    : _analytics(analytics), _preferences(preferences) {
    connect(&lifecycle, &AppLifecycle::OnAppPause, this, [this] {
        // A repeated pause keeps the first moment, so the whole stretch counts as background.
        if (!_pausedAt) _pausedAt = Clock::Current().RealTime();
    });
    connect(&lifecycle, &AppLifecycle::OnAppUnPause, this, [this] {
        if (_pausedAt) _backgroundSeconds += Clock::Current().RealTime() - *_pausedAt;
        _pausedAt.reset();
    });
    connect(&lifecycle, &AppLifecycle::OnAppQuit, this, [this] {
        if (_running) Send(false);
    });
}

TimersEvent& TimersEvent::Instance() {
    return novel::Get<TimersEvent>();
}

void TimersEvent::StartTimer(const QString& loadingName) {
    if (std::exchange(_running, true)) return;
    _loadingName = loadingName;
    _startedAt = ForegroundTime();
}

void TimersEvent::StopTimer() {
    if (std::exchange(_running, false)) Send(true);
}

double TimersEvent::ForegroundTime() const {
    // During a pause the clock stands still: started at 100, paused at 110 and quit at 150, it
    // reads 110 and the report says 10 seconds.
    return _pausedAt.value_or(Clock::Current().RealTime()) - _backgroundSeconds;
}

void TimersEvent::Send(bool finished) {
    const QString mark = "first_loading_" + _loadingName;
    // The mark is kept per loading name and is set for an unfinished loading too, so a quit during
    // the first one already uses up the first launch.
    const bool firstLaunch = _preferences.GetInt(mark) == 0;
    _preferences.SetInt(mark, 1);

    const bool isStart = _loadingName == EnumName(SceneNames::Home);
    EventParameters parameters;
    if (!isStart) parameters.Set(EpisodeNameProp, _loadingName);
    parameters.Set(FinishedProp, finished);
    parameters.Set(TimerProp, int(ForegroundTime() - _startedAt));
    parameters.Set(FirstLaunchProp, firstLaunch);
    _analytics.SendEvent(isStart ? StartLoadingTimerEvent : EpisodeLoadingTimerEvent, parameters);
}
