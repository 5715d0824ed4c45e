// One choice as it is offered at one place of a panel: its price, whether it is bought, and the paying for it.
// A choice that was paid for stays paid, through rollbacks, loads and replays.
#pragma once

#include "novel/actors/choices/ChoiceState.h"
#include "services/choices/ChoicesWithCost.h"
#include "services/player/Wallet.h"

class DailyTasksService;

class ChoiceOffer {
public:
    // A free one.
    ChoiceOffer() = default;
    // The bought flag is named after the variable that the choice sets, followed by the index. A button leaves the
    // index out when the name ends in one of its own, as "Kiss_4" does.
    static ChoiceOffer OfButton(const ChoicesWithCost& records, const novel::ChoiceState& choice, int index);
    static ChoiceOffer OfPage(const ChoicesWithCost& records, const novel::ChoiceState& choice, int index);

    const AddChoiceData& Data() const { return _data; }
    const QString& ChoiceId() const { return _choiceId; }

    bool HasPrice() const { return _data.CostAmount > 0; }
    // 0 for a choice that is free or bought.
    int AmountDue() const;
    bool IsAffordable(const Wallet& wallet) const;
    // Charges what is due together with the mark that the choice is bought, and counts the choice for the daily tasks.
    // False, with nothing done, when the balance is short.
    bool Pay(Wallet& wallet, DailyTasksService& dailyTasks) const;

private:
    ChoiceOffer(AddChoiceData data, QString choiceId) : _data(std::move(data)), _choiceId(std::move(choiceId)) {}

    AddChoiceData _data;
    QString _choiceId;
};
