/*
 * Registers the player's services with the engine. The session is constructed at once and added
 * ready; the saves, the wallet, the slot validator and the episode starter are added by type.
 */
#include "services/player/Player.h"

#include "device/Device.h"
#include "device/Preferences.h"
#include "novel/Engine.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/script/ScriptManager.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/Navigator.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/AppLifecycle.h"
#include "services/player/CustomSaves.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerLinks.h"
#include "services/player/PlayerSession.h"
#include "services/player/SlotValidator.h"
#include "services/player/Wallet.h"

void AddPlayer(novel::Engine& engine) {
    engine.AddReady(engine.Construct<PlayerSession>());
    // Registered under the interface too, because EpisodeStarter's constructor asks for
    // ICustomSaves and not for this class.
    engine.Add<CustomSaves, ICustomSaves>();
    engine.Add<Wallet>();
    engine.Add<SlotValidator>();
    engine.Add<EpisodeStarter>();
}
