#include "services/progress/events/DailyTasksService.h"

#include "core/Log.h"
#include "device/Preferences.h"
#include "novel/Engine.h"
#include "services/foundation/ValidDateTime.h"
#include "services/player/GlobalValues.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/Wallet.h"

namespace {

constexpr auto PrefixVarCounter = "DailyBonus_Counter_";
constexpr auto PrefixVarIsReceived = "DailyBonus_IsReceived_";
constexpr auto PrefixVarPaidDay = "G_DailyBonus_PaidDay_";
constexpr auto SuffixVarSecondList = "_Second";
// The end of the day that the counters count, as the day's timer holds it.
constexpr auto VarDayOfCounts = "DailyBonus_Day";

QString KeyOf(const char* prefix, const DailyTaskItem& task) {
    const char* infix = task.isSecondListTask ? SuffixVarSecondList : "";
    return Format("{0}{1}{2}_{3}", prefix, EnumName(task.taskType), infix, task.tasksNeedToComplete);
}

// The day's timer as it is stored, which names the day.
QString DayEnd() {
    return GlobalValues::ReadText(TimerExtensions::GetTimerKey(TimerType::DailyBonusEndTime));
}

}  // namespace

QString DailyTasksService::GetVarCounter(const DailyTaskItem& task) {
    return KeyOf(PrefixVarCounter, task);
}

QString DailyTasksService::GetVarIsReceived(const DailyTaskItem& task) {
    return KeyOf(PrefixVarIsReceived, task);
}

QString DailyTasksService::GetVarPaidDay(const DailyTaskItem& task) {
    return KeyOf(PrefixVarPaidDay, task);
}

Task<> DailyTasksService::InitializeServiceAsync() {
    _engine.WhenInitialized(this, [this] { Initialize(); });
    return {};
}

void DailyTasksService::Initialize() {
    ResetService();
    SetTaskIncrement(DailyTaskType::Login);
}

// The counts belong to the day whose end they were begun with. So a kill between the global save of a new day's
// end and the preferences' zeroes cannot let yesterday's counts pay again: the next start finishes the new day.
void DailyTasksService::ResetService() {
    const bool dayOver = PlayerState::GetTimerState(TimerType::DailyBonusEndTime) != TimerState::InProgress;
    if (dayOver) {
        PlayerState::SetTimer(TimerType::DailyBonusEndTime, ValidDateTime::UntilTomorrow());
        _saves.SaveGlobalAsync(false);
    } else if (_preferences.GetString(VarDayOfCounts) == DayEnd()) {
        return;
    }
    _preferences.SetString(VarDayOfCounts, DayEnd());
    for (const DailyTaskItem& task : _configuration.dailyChallenges) {
        _preferences.SetInt(GetVarCounter(task), 0);
        _preferences.SetInt(GetVarIsReceived(task), 0);
    }
    Log::Info("[DailyTasksService] ResetService()");
    UpdateRewardReady();
    emit OnNewDay();
}

void DailyTasksService::SetTaskIncrement(DailyTaskType type) {
    for (const DailyTaskItem& task : _configuration.dailyChallenges) {
        if (task.taskType == type) _preferences.SetInt(GetVarCounter(task), GetTaskState(task).count + 1);
    }
    UpdateRewardReady();
}

DailyTaskState DailyTasksService::GetTaskState(const DailyTaskItem& task) const {
    const int count = _preferences.GetInt(GetVarCounter(task));
    const bool completed = count >= task.tasksNeedToComplete;
    return {count, completed, completed && !IsPaidToday(task)};
}

// The preference alone is not trusted: the global save with the reward may have reached the disk without it. Nor
// the other way round, since a flag without its reward would lose the reward.
bool DailyTasksService::IsPaidToday(const DailyTaskItem& task) const {
    const QString day = DayEnd();
    return !day.isEmpty() && GlobalValues::ReadText(GetVarPaidDay(task)) == day;
}

void DailyTasksService::UpdateRewardReady() {
    const auto isReady = [this](const DailyTaskItem& task) { return GetTaskState(task).isRewardReady; };
    _countRewardReady = int(std::ranges::count_if(_configuration.dailyChallenges, isReady));
    emit OnRewardReadyChanged();
}

bool DailyTasksService::TaskRewardReceived(const DailyTaskItem& task) {
    if (!GetTaskState(task).isRewardReady) return false;
    GlobalValues::WriteText(GetVarPaidDay(task), DayEnd());
    const CurrencyType currency = task.rewardCurrencyType;
    if (currency == CurrencyType::Keys || currency == CurrencyType::Diamonds) {
        _wallet.Grant(currency, task.rewardCurrencyAmount, GrantReason::DailyTask);
    }
    _preferences.SetInt(GetVarIsReceived(task), 1);
    UpdateRewardReady();
    _saves.SaveGlobalAsync(true);
    return true;
}
