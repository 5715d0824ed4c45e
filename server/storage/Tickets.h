#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "server/http/WallClock.h"
#include "server/storage/Database.h"

namespace server {

// Session tickets: random, stored only as digests, and valid for a while from their issue, across restarts.
// A login issues a new one; the old ones of the player stay valid until their time is up.
class Tickets {
public:
    Tickets(Database& database, WallClock clock, std::chrono::milliseconds lifetime);

    std::string Issue(Sql& sql, const std::string& player) const;
    // Nothing for a ticket that is unknown or has expired.
    std::optional<std::string> PlayerOf(const std::string& ticket) const;

private:
    int64_t Now() const;

    Database& _database;
    WallClock _clock;
    std::chrono::seconds _lifetime;
};

}  // namespace server
