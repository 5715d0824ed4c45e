// The rewarded adverts, found by screens as IAdsManager.
#pragma once

namespace novel {
class Engine;
}

void AddAds(novel::Engine& engine);
