#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "server/storage/Database.h"
#include "server/topics/LeagueRules.h"
#include "server/topics/Rivals.h"

namespace server {

// One call's view of the competition: the rules in force, the week of its moment, and the moment.
struct LeagueMoment {
    LeagueRules rules;
    LeagueWeek week;
    LeagueWeek::Time at;
    bool dayLong = false;
};

// One player's experience in a ranking, and when they reached it.
struct LeagueMember {
    std::string player;
    int64_t xp = 0;
    int64_t reachedAtMs = 0;
};

// Most experience first; of two with the same, the one who reached it first, then the lower id. No two share a place.
void RankMembers(std::vector<LeagueMember>& members);

// What the league tables hold, read and changed inside one piece of work. A player takes part in a week from their
// first league experience of it, in a group of their league; a group holds at most kGroupCapacity players, the
// rivals of its league in the first one, and a player joins the first that has room.
class LeagueTables {
public:
    static constexpr int64_t kGroupCapacity = 40;
    static const char* const kSchema;

    // A player's place in a week.
    struct Entry {
        std::string league;
        std::string group;
        int64_t xp = 0;
    };

    LeagueTables(Sql& sql, const Rivals& rivals, const LeagueMoment& now) : _sql(sql), _rivals(rivals), _now(now) {}

    static std::string GroupId(const std::string& league, const std::string& weekKey, int number);

    // The player's league from now on: a rival's own, the lowest for a player new to the leagues, and empty without
    // a ladder.
    std::string LeagueOf(const std::string& player) const;
    bool HasOptedOut(const std::string& player) const;
    std::optional<Entry> EntryOf(const std::string& weekKey, const std::string& player) const;

    // Those who take part in the group in `week`, as it stands at `at`, ranked; opted out players are left out.
    std::vector<LeagueMember> Group(const LeagueWeek& week, const std::string& league, const std::string& group,
                                    LeagueWeek::Time at) const;
    // The first group of the league with room this week.
    std::string OpenGroup(const std::string& league) const;
    // The player's experience this week so far: a rival's by the clock, and 0 for one who has not taken part.
    LeagueMember ThisWeek(const std::string& player) const;

    // How a board shows the player: as their public profile does, or, without one, with the look of their last league
    // call and the level that the backend counts.
    Json Row(const std::string& player) const;

    // Keeps the player's look from the members of a league call, and makes their row when they have none.
    void KeepLook(const std::string& player, const Json& look);
    // Adds to the player's experience of this week, putting them in a group first when they have none.
    void Gain(const std::string& player, int64_t xp);

    bool IsRival(const std::string& player) const { return _rivals.Find(player) != nullptr; }
    const LeagueMoment& Moment() const { return _now; }
    Sql& sql() const { return _sql; }

private:
    // Gives the player their row of the league tables, in the league that they are in now, when they have none.
    void Enrol(const std::string& player);

    Sql& _sql;
    const Rivals& _rivals;
    const LeagueMoment& _now;
};

}  // namespace server
