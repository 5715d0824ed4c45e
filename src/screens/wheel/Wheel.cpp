/*
 * Registers the fortune wheel's controller with the UI registry, so that callers need just one
 * function and not the controller's header.
 */
#include "screens/wheel/Wheel.h"

#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/wheel/FortuneWheelController.h"
#include "services/ads/IAdsManager.h"
#include "services/foundation/AppLifecycle.h"
#include "services/messages/LocalNotificationsService.h"
#include "services/player/ICustomSaves.h"
#include "services/player/Wallet.h"

void AddWheel(novel::UIRegistry& uis) {
    uis.Add<FortuneWheelController>();
}
