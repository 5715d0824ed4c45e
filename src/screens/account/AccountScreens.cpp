/*
 * Hands the account's alerts, sheets and panels to the engine, the overlays and the UI registry.
 * The data difference alert is one object in two roles, so whoever asks for its interface awaits
 * the question that the player sees.
 */
#include "screens/account/AccountScreens.h"

#include "novel/Engine.h"
#include "novel/uis/UIManager.h"
#include "screens/account/ActiveSessionAlert.h"
#include "screens/account/DataDifferenceAlert.h"
#include "screens/account/DataPriorityUI.h"
#include "screens/account/SignInSheet.h"
#include "screens/account/SocialSignInPanels.h"
#include "services/account/AccountLinks.h"
#include "ui/window/Overlays.h"

void AddAccountScreens(novel::Engine& engine, novel::UIRegistry& uis, ui::Overlays& overlays) {
    auto& differenceAlert = engine.Keep(std::make_unique<DataDifferenceAlert>());
    engine.Provide<IDataDifferenceAlert>(differenceAlert);
    overlays.Add(differenceAlert);
    overlays.Add(engine.Keep(engine.Construct<SignInSheet>()));
    overlays.Add(engine.Keep(engine.Construct<ActiveSessionAlert>()));
    // Only registered here; UIManager constructs it when it initializes.
    uis.Add<DataPriorityUI>();
    engine.Add<SocialSignInPanels>();
}
