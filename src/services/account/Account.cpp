/*
 * Puts the secret store, the local accounts and the opening link into the engine's keeping, then
 * adds the sign-in and account services. Once the engine is initialized, it ties account data
 * updates to a refresh of the player's identity.
 */
#include "services/account/Account.h"

#include "device/SecretStore.h"
#include "novel/Engine.h"
#include "novel/state/StateManager.h"
#include "novel/uis/UIManager.h"
#include "services/account/AccountConfiguration.h"
#include "services/account/FacebookManager.h"
#include "services/account/GoogleAuthService.h"
#include "services/account/LocalAccounts.h"
#include "services/account/PlayFabDataService.h"
#include "services/account/PlayFabService.h"
#include "services/analytics/PlayerIdentityService.h"
#include "services/foundation/StartPhases.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerLinks.h"

void AddAccount(novel::Engine& engine, const QString& appLink) {
    engine.Keep(engine.Construct<device::SecretStore>());
    engine.Keep(engine.Construct<LocalAccounts>());
    engine.Keep(std::make_unique<AppLink>(appLink));

    // The four services share one start phase, so the priority alone does not order them among
    // themselves.
    engine.Add<GoogleAuthService>({.priority = StartPhase::SignIn, .doNotReset = true});
    engine.Add<FacebookManager>({.priority = StartPhase::SignIn, .doNotReset = true});
    engine.Add<PlayFabService, IPlayerAccount>({.priority = StartPhase::SignIn, .doNotReset = true});
    engine.Add<PlayFabDataService, IGlobalSaveUploader>({.priority = StartPhase::SignIn, .doNotReset = true});
    // Both services are looked up only after initialization, not while services are still being
    // added.
    engine.WhenInitialized(&engine, [&engine] {
        auto& identity = engine.Get<PlayerIdentityService>();
        // With the identity service as the context, Qt drops the connection when that service is
        // destroyed, so the captured reference is not used afterwards.
        QObject::connect(&engine.Get<PlayFabDataService>(), &PlayFabDataService::OnDataUpdated, &identity,
                         [&identity] { identity.RefreshAfterPlayFabAccountChangeAsync(); });
    });
}
