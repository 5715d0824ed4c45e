// What the advert items of the reward menu work with. The menu hands this to the items it makes, so that an item needs
// nothing else; a watched advert's grant runs here, in a service, since it ends after the tap that started it.
#pragma once

#include "novel/Service.h"

class AppLifecycle;
class IAdsManager;
class LocalNotificationsService;
class Wallet;
namespace novel {
class Engine;
}

class AdRewards : public novel::Service {
    Q_OBJECT
public:
    AdRewards(IAdsManager& ads, Wallet& wallet, LocalNotificationsService& notifications, AppLifecycle& lifecycle,
              novel::Engine& engine)
        : ads(ads), wallet(wallet), notifications(notifications), lifecycle(lifecycle), engine(engine) {}

    IAdsManager& ads;
    Wallet& wallet;
    LocalNotificationsService& notifications;
    AppLifecycle& lifecycle;
    novel::Engine& engine;
};
