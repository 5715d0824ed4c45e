#include "screens/playback/header/InGameHeader.h"

#include "novel/uis/UIManager.h"
#include "screens/exit/ExitPopup.h"
#include "services/account/PlayFabDataService.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/StorySenders.h"

void InGameHeader::Start() {
    _animateCurrency.ShowBalances();
    connect(&novel::Get<PlayFabDataService>(), &PlayFabDataService::OnDataUpdated, &_animateCurrency,
            &AnimateCurrency::ShowBalances);
    connect(&_wallet, &Wallet::BalanceChanged, this, [this](const BalanceChange& change) {
        if (change.currency == CurrencyType::Diamonds) _animateCurrency.Animate(change, Visible());
    });
    _topMenu.Start();
}

void InGameHeader::OnHomeButtonClick() {
    InGameHeaderAnalytics::SendEvent(CommonEventsData::StoryHomeEvent);
    novel::FindUI<ExitPopup>()->Show();
}
