#pragma once

#include <optional>

#include "core/Json.h"
#include "server/storage/Database.h"

namespace server {

// What anyone sees of a player with a public profile: a row of a list, and all of a private profile for those who
// do not own it. Nothing for a player without one.
std::optional<Json> PlayerRow(Sql& sql, const std::string& viewer, const std::string& player);

// Whether either of the two has blocked the other.
bool AreBlocked(Sql& sql, const std::string& one, const std::string& other);

}  // namespace server
