#include "server/topics/PlayerRow.h"

namespace server {

std::optional<Json> PlayerRow(Sql& sql, const std::string& viewer, const std::string& player) {
    auto row = sql.Query("SELECT private, record FROM public_profiles WHERE player = ?", player);
    if (!row.executeStep()) return std::nullopt;
    const Json record = ParseJson(QByteArray::fromStdString(row.getColumn(1).getString()));
    const bool isFollowing =
        sql.Integer("SELECT 1 FROM follows WHERE follower = ? AND followed = ?", viewer, player).has_value();
    return Json{{"id", player},
                {"profileId", player},
                {"displayName", record["name"]},
                {"name", record["name"]},
                {"level", record["level"]},
                {"isFollowing", isFollowing},
                {"isPrivate", row.getColumn(0).getInt() != 0},
                {"avatarId", record["avatarId"]},
                {"frameId", record["frameId"]}};
}

bool AreBlocked(Sql& sql, const std::string& one, const std::string& other) {
    return sql
        .Integer("SELECT 1 FROM blocks WHERE (blocker = ? AND blocked = ?) OR (blocker = ? AND blocked = ?)", one,
                 other, other, one)
        .has_value();
}

}  // namespace server
