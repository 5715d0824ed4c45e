/*
 * Registers AdsManager with the engine, which also offers it under the IAdsManager interface.
 */
#include "services/ads/Ads.h"

#include "device/Terms.h"
#include "novel/Engine.h"
#include "novel/uis/Navigator.h"
#include "services/ads/AdsManager.h"
#include "services/player/ICustomSaves.h"

void AddAds(novel::Engine& engine) {
    engine.Add<AdsManager, IAdsManager>();
}
