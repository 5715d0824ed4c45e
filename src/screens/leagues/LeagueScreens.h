// The screens of the weekly leagues: the leaderboards, the week's results and the rules of the leagues.
#pragma once

namespace novel {
class UIRegistry;
}

void AddLeagueScreens(novel::UIRegistry& uis);
