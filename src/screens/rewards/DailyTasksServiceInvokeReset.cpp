/*
 * Runs a repeating timer, once started, that asks the daily tasks service to reset at each tick.
 */
#include "screens/rewards/DailyTasksServiceInvokeReset.h"

#include "services/progress/events/DailyTasksService.h"

void DailyTasksServiceInvokeReset::Start() {
    _timer.Repeat(kIntervalSeconds, kIntervalSeconds, [this] { TryResetService(); });
}

void DailyTasksServiceInvokeReset::TryResetService() {
    _dailyTasksService.ResetService();
}
