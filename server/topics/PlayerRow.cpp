/*
 * Reads the tables of profiles, follows and blocks through the caller's `Sql`, so the answers
 * belong to the same read or write as the caller's other statements.
 */
#include "server/topics/PlayerRow.h"

namespace server {

std::optional<Json> PlayerRow(Sql& sql, const std::string& viewer, const std::string& player) {
    auto row = sql.Query("SELECT private, record FROM public_profiles WHERE player = ?", player);
    if (!row.executeStep()) return std::nullopt;
    const Json record = ParseJson(QByteArray::fromStdString(row.getColumn(1).getString()));
    // The id and the name each go out under two keys, so a change to one must touch its twin.
    return Json{{"id", player},
                {"profileId", player},
                {"displayName", record["name"]},
                {"name", record["name"]},
                {"level", record["level"]},
                {"isFollowing", Follows(sql, viewer, player)},
                {"isPrivate", row.getColumn(0).getInt() != 0},
                {"avatarId", record["avatarId"]},
                {"frameId", record["frameId"]}};
}

bool Follows(Sql& sql, const std::string& follower, const std::string& followed) {
    // The pair has a direction: one player following another says nothing of the way back.
    return sql.Integer("SELECT 1 FROM follows WHERE follower = ? AND followed = ?", follower, followed).has_value();
}

int64_t FollowersCount(Sql& sql, const std::string& player) {
    return sql.Integer("SELECT COUNT(*) FROM follows WHERE followed = ?", player).value_or(0);
}

int64_t FollowingCount(Sql& sql, const std::string& player) {
    return sql.Integer("SELECT COUNT(*) FROM follows WHERE follower = ?", player).value_or(0);
}

bool HasBlocked(Sql& sql, const std::string& blocker, const std::string& blocked) {
    return sql.Integer("SELECT 1 FROM blocks WHERE blocker = ? AND blocked = ?", blocker, blocked).has_value();
}

bool AreBlocked(Sql& sql, const std::string& one, const std::string& other) {
    // Asks both ways, since a block is stored once, under the player who made it.
    return HasBlocked(sql, one, other) || HasBlocked(sql, other, one);
}

}  // namespace server
