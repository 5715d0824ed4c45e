#pragma once

#include <optional>

#include "core/Json.h"
#include "server/storage/Database.h"

namespace server {

// What anyone sees of a player with a public profile: a row of a list, and all of a private profile for those who
// do not own it. Nothing for a player without one.
std::optional<Json> PlayerRow(Sql& sql, const std::string& viewer, const std::string& player);

// Whether `follower` follows `followed`.
bool Follows(Sql& sql, const std::string& follower, const std::string& followed);
// How many players follow the player, and how many the player follows.
int64_t FollowersCount(Sql& sql, const std::string& player);
int64_t FollowingCount(Sql& sql, const std::string& player);

// Whether `blocker` has blocked `blocked`, and whether either of the two has blocked the other.
bool HasBlocked(Sql& sql, const std::string& blocker, const std::string& blocked);
bool AreBlocked(Sql& sql, const std::string& one, const std::string& other);

}  // namespace server
