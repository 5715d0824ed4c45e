/*
 * Adds the catalogue's services to the engine, none with options or an interface. The covers of
 * tiles and of the gallery are separate services, each preloading its own folder.
 */
#include "services/catalogue/Catalogue.h"

#include "device/Device.h"
#include "novel/Engine.h"
#include "novel/script/ScriptManager.h"
#include "services/catalogue/AnimatedCoversService.h"
#include "services/catalogue/CoverServices.h"
#include "services/catalogue/NovelsStatsService.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/AppLifecycle.h"

void AddCatalogue(novel::Engine& engine) {
    engine.Add<StoriesStateService>();
    engine.Add<NovelCoversService>();
    engine.Add<RoundedCoversLoader>();
    engine.Add<AnimatedCoversService>();
    engine.Add<NovelsStatsService>();
}
