#include "screens/playback/header/InGameHeader.h"

#include "novel/uis/UIManager.h"
#include "screens/exit/ExitPopup.h"
#include "services/account/PlayFabDataService.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/StorySenders.h"
#include "services/foundation/Constants.h"

void InGameHeader::Start() {
    _animateCurrency.ShowBalances();
    connect(&novel::Get<PlayFabDataService>(), &PlayFabDataService::OnDataUpdated, &_animateCurrency,
            &AnimateCurrency::ShowBalances);
    connect(&novel::Get<novel::VariableManager>(), &novel::VariableManager::OnVariableUpdated, this,
            [this](const novel::VariableUpdate& update) {
                if (update.name == Constants::DiamondsAlias) _animateCurrency.Animate(update, Visible());
            });
    _topMenu.Start();
}

void InGameHeader::OnHomeButtonClick() {
    InGameHeaderAnalytics::SendEvent(CommonEventsData::StoryHomeEvent);
    novel::FindUI<ExitPopup>()->Show();
}
