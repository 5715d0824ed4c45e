/*
 * Registers the start scene as a factory, which runs the launch steps and then builds the objects
 * that follow them, and adds the lost-network popup to the UI registry.
 */
#include "screens/start/Start.h"

#include "device/Device.h"
#include "novel/Engine.h"
#include "novel/uis/UIManager.h"
#include "screens/start/ConnectionChecker.h"
#include "screens/start/NoInternetConnectionPopup.h"
#include "screens/start/StartUI_Load.h"
#include "screens/start/Starter.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/TimersEvent.h"
#include "services/foundation/IRemoteConfigManager.h"
#include "services/player/PlayerSession.h"
#include "ui/window/Overlays.h"

void AddStart(novel::Engine& engine, device::Device& device, novel::UIRegistry& uis, ui::Overlays& overlays) {
    device.scenes.Register("Start", [&engine, &device, &overlays] {
        // Before StartUI_Load is made, since its prompts and intro go by the launch count that
        // this raises.
        RunStarter(engine, device);
        overlays.Add(engine.Keep(engine.Construct<ConnectionChecker>()));
        return engine.Construct<StartUI_Load>();
    });
    uis.Add<NoInternetConnectionPopup>();
}
