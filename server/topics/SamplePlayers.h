#pragma once

#include <optional>
#include <vector>

#include "server/Context.h"

namespace server {

// The players of content/backend/players.json, who give a new backend people to look at and follow. Each has an id
// that no login gives, whom they follow, and their profile (none for one who has not published any), written as the
// game publishes one, with "playerLevel" and "lifetimeXp" beside it. A rival of the weekly leagues also has its
// "league": the league's id, the experience it reaches by each week's end and what it had earned before this week.
struct SamplePlayer {
    struct Rival {
        std::string league;
        int64_t weeklyXp = 0;
        int64_t allTimeXp = 0;
    };

    std::string id;
    std::vector<std::string> follows;
    // Follows back whoever follows them, as a friendly player would.
    bool followsBack = false;
    bool isPrivate = false;
    std::optional<Json> record;  // a ProfileRecord
    std::optional<Rival> rival;
};

// None at all when the file is bad, which is logged.
std::vector<SamplePlayer> ReadSamplePlayers(const Context& context);

}  // namespace server
