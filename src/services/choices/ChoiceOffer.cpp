#include "services/choices/ChoiceOffer.h"

#include "novel/Engine.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/PlayerState.h"
#include "services/progress/events/DailyTasksService.h"

using namespace StringExtensions;

ChoiceOffer::ChoiceOffer(const QString& summary, QString choiceId)
    : _data(novel::Get<ChoicesWithCost>().GetChoiceData(summary)), _choiceId(std::move(choiceId)) {}

ChoiceOffer ChoiceOffer::OfButton(const novel::ChoiceState& choice, int index) {
    const QString variable = PullVariableNameFromCommand(choice.onSelectScript);
    return {choice.summary, VariableContainsIndex(variable) ? variable : variable + ToText(index)};
}

ChoiceOffer ChoiceOffer::OfPage(const novel::ChoiceState& choice, int index) {
    return {choice.summary, PullVariableNameFromCommand(choice.onSelectScript) + ToText(index)};
}

int ChoiceOffer::AmountDue() const {
    return HasPrice() && !PlayerState::IsChoiceBought(_choiceId) ? _data.CostAmount : 0;
}

bool ChoiceOffer::IsAffordable(const Wallet& wallet) const {
    return wallet.CanPay({_data.CostType, AmountDue()});
}

bool ChoiceOffer::Pay(Wallet& wallet) const {
    const int due = AmountDue();
    if (due > 0 && !wallet.TryPay({_data.CostType, due}, [this] { PlayerState::SetChoiceBought(_choiceId); })) {
        return false;
    }
    novel::Get<DailyTasksService>().SetTaskIncrement(due > 0 ? DailyTaskType::ChoicePremium
                                                             : DailyTaskType::ChoiceFree);
    return true;
}
