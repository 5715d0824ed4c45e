#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Json.h"

namespace server {

// The ladder of the weekly leagues and what earns league experience, read from the leaderboards configuration that the
// game reads too. A remote value replaces the members it gives and keeps the others of the file, as the game keeps
// its own; a number that neither gives is that of a newly built configuration, and a ladder that neither gives is
// none.
class LeagueRules {
public:
    struct League {
        std::string id;
        int64_t rankOneDiamonds = 0;
        int64_t rankTwoToSevenDiamonds = 0;
        int64_t frameId = -1;
        std::string frameAlias;
        std::string avatarAlias;
    };
    struct XpRule {
        int64_t xp = 0;
        int64_t weeklyLimit = 0;  // 0 for no limit
    };

    // No leagues, so no competition: what a missing configuration gives.
    LeagueRules() = default;
    // Throws a Refusal when the configuration is not usable. `base` gives what `configuration` leaves out.
    explicit LeagueRules(const Json& configuration, const Json& base = Json::object());

    bool IsOn() const { return enabled && !leagues.empty(); }
    // -1 for a league that the ladder lacks.
    int IndexOf(const std::string& leagueId) const;
    const League& Lowest() const { return leagues.front(); }
    bool IsHighest(int index) const { return index == std::ssize(leagues) - 1; }
    // Nothing for an event type that earns no league experience.
    const XpRule* RuleFor(const std::string& eventType) const;

    bool enabled = true;
    int64_t minPlayerLevel = 3;
    // In the highest league, the places that stay.
    int64_t groupSize = 30;
    // Places 1 to this move up, and earn diamonds in every league.
    int64_t promotionCount = 7;
    int64_t weekStartHourUtc = 8;
    std::vector<League> leagues;  // lowest first
    std::map<std::string, XpRule> xpRules;
};

}  // namespace server
