#include "screens/playback/header/InGameHeader.h"

#include "novel/uis/Navigator.h"
#include "screens/exit/ExitPopup.h"
#include "services/account/PlayFabDataService.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/StorySenders.h"
#include "services/foundation/Constants.h"

InGameHeader::InGameHeader(PlayFabDataService& playFab, novel::VariableManager& variables,
                           novel::ChoiceHandlerManager& choices, const novel::Navigator& navigator)
    : ManagedUI({.layer = novel::UILayer::StoryBar}),
      _playFab(playFab),
      _variables(variables),
      _navigator(navigator),
      _topMenu(choices, variables, navigator, this) {}

void InGameHeader::Start() {
    _animateCurrency.ShowBalances();
    connect(&_playFab, &PlayFabDataService::OnDataUpdated, &_animateCurrency, &AnimateCurrency::ShowBalances);
    connect(&_variables, &novel::VariableManager::OnVariableUpdated, this, [this](const novel::VariableUpdate& update) {
        if (update.name == Constants::DiamondsAlias) _animateCurrency.Animate(update, Visible());
    });
    _topMenu.Start();
}

void InGameHeader::OnHomeButtonClick() {
    InGameHeaderAnalytics::SendEvent(CommonEventsData::StoryHomeEvent);
    _navigator.Show<ExitPopup>();
}
