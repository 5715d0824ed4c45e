/*
 * Joins a choice's stored record with the id of its bought flag, and settles the price with the
 * wallet. Both the check and the payment go by AmountDue, so they agree on what a bought choice
 * costs.
 */
#include "services/choices/ChoiceOffer.h"

#include "services/foundation/StringExtensions.h"
#include "services/player/PlayerState.h"
#include "services/progress/events/DailyTasksService.h"

using namespace StringExtensions;

ChoiceOffer ChoiceOffer::OfButton(const ChoicesWithCost& records, const novel::ChoiceState& choice, int index) {
    const QString variable = PullVariableNameFromCommand(choice.onSelectScript);
    // At index 2, "Kiss" becomes "Kiss2", while "Kiss_4" stays as it is. OfPage would make
    // "Kiss_42" of the latter.
    return {records.GetChoiceData(choice.summary),
            VariableContainsIndex(variable) ? variable : variable + ToText(index)};
}

ChoiceOffer ChoiceOffer::OfPage(const ChoicesWithCost& records, const novel::ChoiceState& choice, int index) {
    return {records.GetChoiceData(choice.summary), PullVariableNameFromCommand(choice.onSelectScript) + ToText(index)};
}

int ChoiceOffer::AmountDue() const {
    return HasPrice() && !PlayerState::IsChoiceBought(_choiceId) ? _data.CostAmount : 0;
}

bool ChoiceOffer::IsAffordable(const Wallet& wallet) const {
    return wallet.CanPay({_data.CostType, AmountDue()});
}

bool ChoiceOffer::Pay(Wallet& wallet, DailyTasksService& dailyTasks) const {
    const int due = AmountDue();
    // The bought mark is set in the wallet's callback, to go with the charge. With nothing due the
    // wallet is not asked, and the choice counts as a free one, even if it was bought before.
    if (due > 0 && !wallet.TryPay({_data.CostType, due}, [this] { PlayerState::SetChoiceBought(_choiceId); })) {
        return false;
    }
    dailyTasks.SetTaskIncrement(due > 0 ? DailyTaskType::ChoicePremium : DailyTaskType::ChoiceFree);
    return true;
}
