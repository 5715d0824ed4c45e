/*
 * Registers what each start bonus needs: a service and a popup for the special bonus, a popup
 * alone for the free diamonds.
 */
#include "screens/bonus/Bonus.h"

#include "device/Terms.h"
#include "novel/Engine.h"
#include "novel/uis/UIManager.h"
#include "screens/bonus/FreeDiamondsPopup.h"
#include "screens/bonus/GetSpecialBonusPopup.h"
#include "services/account/PlayFabDataService.h"
#include "services/bonus/SpecialBonusService.h"
#include "services/messages/LocalNotificationsService.h"
#include "services/player/ICustomSaves.h"
#include "services/player/Wallet.h"
#include "services/progress/profile/PlayerProfileService.h"

void AddSpecialBonus(novel::Engine& engine, novel::UIRegistry& uis) {
    // GetSpecialBonusPopup takes this service by reference in its constructor, so the popup cannot
    // be built without it.
    engine.Add<SpecialBonusService>();
    uis.Add<GetSpecialBonusPopup>();
}

void AddFreeDiamonds(novel::UIRegistry& uis) {
    uis.Add<FreeDiamondsPopup>();
}
