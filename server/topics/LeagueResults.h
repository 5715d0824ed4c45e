#pragma once

#include <optional>

#include "server/topics/LeagueTables.h"

namespace server {

// What the end of a week makes of a player's place in their group. Places 1 to the promotion count go up a league,
// and from kFirstRelegatedPlace down, or in the highest league below the group size, go down; the lowest league has
// no league below and the highest none above. Place 1 earns its league's first-place diamonds and frame, and the
// other places up to the promotion count its second-to-seventh diamonds, in every league. Each result waits,
// oldest first, until its player has seen it.
class LeagueResults {
public:
    static constexpr int64_t kFirstRelegatedPlace = 21;

    explicit LeagueResults(LeagueTables& tables) : _tables(tables) {}

    // The first place that goes down from the league at `index` of the ladder, were there a league below.
    static int64_t FirstRelegatedPlace(const LeagueRules& rules, int index) {
        return rules.IsHighest(index) ? rules.groupSize + 1 : kFirstRelegatedPlace;
    }

    // The result of `place` (from 1) in the ranked group, which the player moves by at once. `members` may be empty,
    // for a place that a test command names.
    Json Finish(const std::string& player, const std::string& weekKey, const std::string& league, int64_t place,
                const std::vector<LeagueMember>& members, int64_t weeklyXp);

    // Settles the groups of every week that has ended before the present one, once.
    void SettleEndedWeeks(const LeagueMoment& now);

    std::optional<Json> Pending(const std::string& player) const;
    // Marks the oldest unseen result of the week seen, or answers the latest one again when all are seen.
    std::optional<Json> MarkSeen(const std::string& player, const std::string& weekKey);

private:
    LeagueTables& _tables;
};

}  // namespace server
