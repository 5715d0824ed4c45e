#pragma once

#include "cloud/AccountsClient.h"
#include "cloud/AmplitudeClient.h"
#include "cloud/AppsFlyerClient.h"
#include "cloud/DatabaseClient.h"
#include "cloud/FunctionsClient.h"
#include "cloud/PacedTransport.h"
#include "cloud/PlayFabClient.h"
#include "cloud/PushClient.h"
#include "cloud/RemoteConfigClient.h"
#include "cloud/TimeClient.h"

namespace cloud {

// The clients of all hosted services for one run of the game. Hand a service the one client it needs.
struct Clients {
    // The analytics queues are kept in the player's folder. It and the network must outlive the clients.
    // `launchLink` is the link that started the game, if one did.
    Clients(Transport& network, Settings serviceSettings, DataFolder& folder, QString launchLink = {})
        : settings(std::move(serviceSettings)),
          transport(network),
          amplitude(transport, folder),
          appsFlyer(transport, settings, folder, std::move(launchLink)) {}

    const Settings settings;
    PacedTransport transport;
    PlayFabClient playFab{transport, settings};
    FunctionsClient functions{transport, settings, playFab};
    DatabaseClient database{transport, settings, playFab};
    RemoteConfigClient remoteConfig{transport, settings};
    TimeClient time{transport, settings};
    AccountsClient accounts{transport, settings};
    PushClient push{transport, settings};
    AmplitudeClient amplitude;
    AppsFlyerClient appsFlyer;
};

}  // namespace cloud
