/*
 * Gives the priced panels their common dealings with the wallet, the saves and the story's state.
 * A panel checks the balance, pays, and then saves; work that waits in between can hold the story
 * token to learn that the story has moved away.
 */
#include "screens/choices/PricedChoicePanel.h"

#include "novel/state/StateManager.h"
#include "novel/uis/Navigator.h"
#include "screens/currency/CurrencyIcon.h"
#include "screens/currency/INotEnoughPopup.h"
#include "services/player/ICustomSaves.h"

using novel::StateManager;

PricedChoicePanel::PricedChoicePanel(Wallet& wallet, ChoicesWithCost& records, DailyTasksService& dailyTasks,
                                     ICustomSaves& saves, const novel::Navigator& navigator, StateManager& state)
    : _wallet(wallet), _records(records), _dailyTasks(dailyTasks), _saves(saves), _navigator(navigator) {
    // Each of these signals means the story is about to be replaced. Renewing the source cancels
    // the tokens handed out so far, while the panel can still give out live ones afterwards.
    for (const auto begins :
         {&StateManager::OnResetStarted, &StateManager::OnGameLoadStarted, &StateManager::OnRollbackStarted}) {
        connect(&state, begins, this, [this] { _story.Renew(); });
    }
}

QVariantMap PricedChoicePanel::PriceTagOf(const ChoiceOffer& offer) {
    // Whether a price exists and how much is due are asked separately, so QML should not work out
    // one from the other.
    return {{"shown", offer.HasPrice()}, {"due", offer.AmountDue()}, {"icon", CurrencyIcon(offer.Data().CostType)}};
}

bool PricedChoicePanel::CheckBalance(const ChoiceOffer& offer) const {
    if (offer.IsAffordable(_wallet)) return true;
    const AddChoiceData& data = offer.Data();
    // The popup is told both the cost that could not be met and what it would have bought. The
    // result of `Find` is used directly, so an INotEnoughPopup must be registered.
    _navigator.Find<INotEnoughPopup>()->Show({.CostType = data.CostType,
                                              .CostAmount = data.CostAmount,
                                              .TypeToBuy = data.BuyType,
                                              .AmountToBuy = data.BuyAmount});
    return false;
}

void PricedChoicePanel::SaveAndUpload() {
    _saves.SaveGlobalAsync(true);
}
