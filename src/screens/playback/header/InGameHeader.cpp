/*
 * Connects the story's top bar to the balances it shows and to the screens its buttons open. Start
 * shows the balances once; after that a data update shows them anew, and a change of diamonds in
 * the wallet is animated. When the bar's parts come and go is left to TopMenuAnimator.
 */
#include "screens/playback/header/InGameHeader.h"

#include "novel/uis/Navigator.h"
#include "screens/exit/ExitPopup.h"
#include "screens/playback/backlog/BacklogUI.h"
#include "screens/settings/GameplaySettingsUI.h"
#include "services/account/PlayFabDataService.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/StorySenders.h"

// _animateCurrency is built from _wallet by its initializer in the class, so _wallet must stay
// declared before it.
InGameHeader::InGameHeader(PlayFabDataService& playFab, Wallet& wallet, novel::ChoiceHandlerManager& choices,
                           const novel::Navigator& navigator, novel::FontSettings& fonts)
    : ManagedUI({.layer = novel::UILayer::StoryBar}),
      _playFab(playFab),
      _wallet(wallet),
      _navigator(navigator),
      _fonts(fonts),
      _topMenu(wallet, choices, navigator, this) {}

void InGameHeader::Start() {
    _animateCurrency.ShowBalances();
    connect(&_playFab, &PlayFabDataService::OnDataUpdated, &_animateCurrency, &AnimateCurrency::ShowBalances);
    connect(&_wallet, &Wallet::BalanceChanged, this, [this](const BalanceChange& change) {
        // Other currencies, such as Magic, also arrive through this signal and are passed over.
        if (change.currency == CurrencyType::Diamonds) _animateCurrency.Animate(change, Visible());
    });
    _topMenu.Start();
}

void InGameHeader::OnPauseClick() {
    InGameHeaderAnalytics::SendEvent(CommonEventsData::StorySettingsEvent);
    _navigator.Show<GameplaySettingsUI>();
}

void InGameHeader::OnHomeButtonClick() {
    InGameHeaderAnalytics::SendEvent(CommonEventsData::StoryHomeEvent);
    _navigator.Show<ExitPopup>();
}

void InGameHeader::OnBacklogClick() {
    _navigator.Show<BacklogUI>();
}
