#include "screens/rewards/DailyTasksTab.h"

#include "novel/uis/ManagedUI.h"
#include "screens/home/discover/FreeWeekendCountdown.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/RewardMenuAnalytics.h"
#include "services/foundation/AppLifecycle.h"
#include "services/player/PlayerState.h"

using namespace CommonEventsData;

namespace {

QString BonusTypeOf(const DailyTaskItem& task) {
    const QString need = QString::number(task.tasksNeedToComplete);
    switch (task.taskType) {
        case DailyTaskType::Login: return DailyLogin;
        case DailyTaskType::ChoiceFree: return need + ChoiceFree;
        case DailyTaskType::ChoicePremium: return need + ChoicePremium;
        case DailyTaskType::Episode: return need + Episode;
    }
    return {};
}

}  // namespace

DailyTasksTab::DailyTasksTab(DailyTasksService& service, AppLifecycle& lifecycle, QObject* parent)
    : TabBase(parent), _dailyTasksService(service), _lifecycle(lifecycle) {}

void DailyTasksTab::Initialize(novel::ManagedUI& rewardMenu) {
    for (const DailyTaskItem& task : _dailyTasksService.Configuration().dailyChallenges) {
        auto* row = new DailyTaskItemUI(task, this);
        connect(row, &DailyTaskItemUI::ClaimReward, this, &DailyTasksTab::OnClaimReward);
        _dailyTaskItems << row;
    }
    emit rowsChanged();
    connect(&rewardMenu, &novel::ManagedUI::OnVisibilityChanged, this, &DailyTasksTab::OnMenuVisibilityChanged);
    connect(&_dailyTasksService, &DailyTasksService::OnNewDay, this, &DailyTasksTab::OnNewDay);
    UpdateState();
}

QList<QObject*> DailyTasksTab::RowsOf(bool secondList) const {
    QList<QObject*> rows;
    for (DailyTaskItemUI* row : _dailyTaskItems) {
        if (row->DailyTaskData().isSecondListTask == secondList) rows << row;
    }
    return rows;
}

void DailyTasksTab::UpdateState() {
    for (DailyTaskItemUI* row : _dailyTaskItems)
        row->UpdateProgress(_dailyTasksService.GetTaskState(row->DailyTaskData()));
    emit StateUpdated();
}

void DailyTasksTab::OnMenuVisibilityChanged(bool visible) {
    disconnect(_unpause);
    if (!visible) {
        StopTimer();
        return;
    }
    StartTimer();
    // The countdown counts on by itself, so it reads the end again after the game was away.
    _unpause = connect(&_lifecycle, &AppLifecycle::OnAppUnPause, this, &DailyTasksTab::StartTimer);
}

void DailyTasksTab::StartTimer() {
    _timeLeft = TimerExtensions::GetTimerEnd(TimerType::DailyBonusEndTime);
    _timer.Repeat(0, 1, [this] { SetTime(); });
}

void DailyTasksTab::StopTimer() {
    _timer.Stop();
}

// The tick after the one that showed nothing left asks for the new day, and goes on showing 00:00:00 until the trusted
// clock has passed midnight too. A timer that cannot be read has nothing left, so it starts the new day as well.
void DailyTasksTab::SetTime() {
    if (_timeLeft <= std::chrono::seconds::zero()) {
        _dailyTasksService.ResetService();
    } else {
        _timeLeft -= std::chrono::seconds(1);
    }
    _time = FreeWeekendCountdown::FormatRemaining(_timeLeft.count());
    emit timeChanged();
}

// Whoever began it (the countdown, the minute's check, a start), the rows and the countdown follow.
void DailyTasksTab::OnNewDay() {
    if (_timer.IsRunning()) _timeLeft = TimerExtensions::GetTimerEnd(TimerType::DailyBonusEndTime);
    UpdateState();
}

void DailyTasksTab::OnClaimReward(DailyTaskItemUI* row) {
    if (!_dailyTasksService.TaskRewardReceived(row->DailyTaskData())) return;
    row->HideClaimButton();
    SendClaim(row->DailyTaskData());
    emit StateUpdated();
}

void DailyTasksTab::SendClaim(const DailyTaskItem& task) const {
    const EventParameters parameters{{BalanceDiamondsProp, PlayerState::DiamondsCount()},
                                     {BalanceKeysProp, PlayerState::KeysCount()},
                                     {BonusTypeProperty, BonusTypeOf(task)}};
    RewardMenuAnalytics::SendEvent(task.isSecondListTask ? RmTaskClaimSecondEvent : RmTaskClaimEvent, parameters);
}
