/*
 * Registers the game's priced choices with the engine: first the service that holds their records,
 * then the handlers and the panels in the actor registry. Handlers and panels go into separate
 * lists, so adding a handler does not bring its panel along.
 */
#include "screens/choices/ChoiceHandlers.h"

#include "novel/actors/ActorRegistry.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/actors/printers/ContinueInput.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/Backlog.h"
#include "novel/state/StateManager.h"
#include "novel/uis/Navigator.h"
#include "screens/choices/buttons/UIChoiceHandlerWithCost.h"
#include "screens/choices/image/ImageStartHandler.h"
#include "screens/choices/looks/CustomizationChoiceHandler.h"
#include "screens/choices/looks/UIChoiceHandlerList.h"
#include "services/catalogue/NovelsStatsService.h"
#include "services/player/ICustomSaves.h"
#include "services/progress/events/DailyTasksService.h"
#include "services/progress/profile/PlayerProfileService.h"

void AddChoiceHandlers(novel::Engine& engine) {
    engine.Add<ChoicesWithCost>();

    // The registry is fetched here and not added, so the engine must already have it when this
    // runs.
    auto& actors = engine.Get<novel::ActorRegistry>();
    actors.choiceHandlers.Add<UIChoiceHandlerWithCost>();
    actors.choiceHandlers.Add<UIChoiceHandlerList>();
    actors.choiceHandlers.Add<ImageStartHandler>();
    // PricedChoicePanel takes ChoicesWithCost by reference, so panels built on it depend on the
    // service added above.
    actors.choicePanels.Add<ChoiceHandlerPanelWithCost>();
    actors.choicePanels.Add<ChoiceHandlerList>();
    actors.choicePanels.Add<CustomizationChoiceHandler>();
    actors.choicePanels.Add<ImageStartHandlerPanel>();
}
