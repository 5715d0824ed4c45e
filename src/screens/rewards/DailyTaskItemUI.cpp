/*
 * Turns a task's fixed data into a title term, reward text and icon, and its changing state into
 * progress text, slider and claim button through UpdateProgress.
 */
#include "screens/rewards/DailyTaskItemUI.h"

#include "core/Text.h"
#include "screens/currency/CurrencyIcon.h"

DailyTaskItemUI::DailyTaskItemUI(const DailyTaskItem& task, QObject* parent) : QObject(parent), _data(task) {}

QString DailyTaskItemUI::TitleTerm() const {
    const bool many = _data.tasksNeedToComplete > 1;
    switch (_data.taskType) {
        case DailyTaskType::Login: return "Auto/daily_login";
        case DailyTaskType::ChoiceFree: return many ? "Auto/make_free_choices" : "Auto/make_one_free_choice";
        case DailyTaskType::ChoicePremium: return many ? "Auto/make_premium_choices" : "Auto/make_one_premium_choice";
        case DailyTaskType::Episode: return many ? "Auto/complete_n_episodes" : "Auto/complete_one_episode";
    }
    return {};
}

QString DailyTaskItemUI::RewardAmountText() const {
    return Format("+{0}", _data.rewardCurrencyAmount);
}

QString DailyTaskItemUI::RewardIcon() const {
    // Any currency other than keys gets the diamonds icon.
    return CurrencyIcon(_data.rewardCurrencyType == CurrencyType::Keys ? CurrencyType::Keys : CurrencyType::Diamonds);
}

void DailyTaskItemUI::UpdateProgress(const DailyTaskState& state) {
    const int need = _data.tasksNeedToComplete;
    if (_data.taskType != DailyTaskType::Login) _progressText = Format("({0}/{1})", std::min(need, state.count), need);
    // A completed task fills the slider whatever its count; otherwise 2 of 5 gives 0.4. The check
    // on need keeps a task that needs nothing from dividing by zero.
    _slider = state.isCompleted ? 1 : (state.count > 0 && need > 0 ? double(state.count) / need : 0);
    _completed = state.isCompleted;
    _claimShown = state.isRewardReady;
    emit changed();
}

// Holds only until the next UpdateProgress, which sets the button from the task's state again.
void DailyTaskItemUI::HideClaimButton() {
    _claimShown = false;
    emit changed();
}
