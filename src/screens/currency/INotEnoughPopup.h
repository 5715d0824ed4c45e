// How a screen tells the player that a price is beyond their balance:
//
//     navigator.Find<INotEnoughPopup>()->Show({.CostType = type, .CostAmount = price, .TypeToBuy = type});
#pragma once

#include "core/JsonRecord.h"
#include "novel/uis/ManagedUI.h"
#include "services/foundation/CurrencyType.h"

struct NotEnoughPopupData {
    CurrencyType CostType = CurrencyType::None;
    int CostAmount = 0;
    // The currency that is short. It decides the text, the look and the events.
    CurrencyType TypeToBuy = CurrencyType::None;
    int AmountToBuy = 0;
    // The requester wants `OnChoiceBuy` when the popup closes.
    bool AutoTrySpend = false;
    QString episodeTitle = {};
    QString novelTitle = {};
    JSON_MEMBERS(CostType, CostAmount, TypeToBuy, AmountToBuy, AutoTrySpend, episodeTitle, novelTitle)
};

class INotEnoughPopup : public novel::ManagedUI {
    Q_OBJECT
public:
    using ManagedUI::ManagedUI;
    using ManagedUI::Show;

    // While the popup is visible, this replaces its request.
    virtual void Show(const NotEnoughPopupData& data) = 0;

signals:
    void OnChoiceBuy(bool choiceWasBought);
};
