// Starts the new day of the daily tasks soon after midnight while the game stays open, whether the reward menu is
// shown or not: it asks the service every minute.
#pragma once

#include "core/Timer.h"

class DailyTasksService;

class DailyTasksServiceInvokeReset {
public:
    explicit DailyTasksServiceInvokeReset(DailyTasksService& service) : _dailyTasksService(service) {}

    // The first question comes a minute after this.
    void Start();
    void TryResetService();

private:
    static constexpr double kIntervalSeconds = 60;

    DailyTasksService& _dailyTasksService;
    // By real time, so that it goes on while a story pauses the game.
    Timer _timer{TimeKind::Real};
};
