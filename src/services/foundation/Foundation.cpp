/*
 * Registers the base services with the engine in two ways. The first three are constructed here
 * and handed over ready; the others are named by type, two of them with a start phase.
 */
#include "services/foundation/Foundation.h"

#include "cloud/RemoteConfigClient.h"
#include "cloud/TimeClient.h"
#include "device/Device.h"
#include "novel/Engine.h"
#include "services/foundation/AppLifecycle.h"
#include "services/foundation/CloudConfigHolderService.h"
#include "services/foundation/FirebaseDependencies.h"
#include "services/foundation/IRemoteConfigManager.h"
#include "services/foundation/RemoteConfigManagerFirebase.h"
#include "services/foundation/StartPhases.h"
#include "services/foundation/UILocalizationService.h"
#include "services/foundation/ValidDateTime.h"

void AddFoundation(novel::Engine& engine) {
    engine.AddReady(engine.Construct<AppLifecycle>());
    // Built before the remote configuration manager, which waits for it.
    engine.AddReady(engine.Construct<FirebaseDependencies>());
    // Registered with the interface as well, so that users such as AppVersionComparer need not
    // know the class.
    engine.AddReady<RemoteConfigManagerFirebase, IRemoteConfigManager>(engine.Construct<RemoteConfigManagerFirebase>());
    engine.Add<CloudConfigHolderService>({.priority = StartPhase::DeliveredConfigurations, .doNotReset = true});
    engine.Add<ValidDateTime>({.priority = StartPhase::ServerTime});
    engine.Add<UILocalizationService>();
}
