// The screens of the weekly leagues.
#pragma once

namespace novel {
class UIRegistry;
}

void AddLeagueScreens(novel::UIRegistry& uis);
