#pragma once

#include <optional>
#include <vector>

#include "server/Context.h"

namespace server {

// The players of content/backend/players.json, who give a new backend people to look at and follow. Each has an id
// that no login gives, whom they follow, and their profile (none for one who has not published any), written as the
// game publishes one, with "playerLevel" and "lifetimeXp" beside it.
struct SamplePlayer {
    std::string id;
    std::vector<std::string> follows;
    bool isPrivate = false;
    std::optional<Json> record;  // a ProfileRecord
};

// None at all when the file is bad, which is logged.
std::vector<SamplePlayer> ReadSamplePlayers(const Context& context);

}  // namespace server
