/*
 * Keeps two sets, the registered players and the achievements they hold, and works out what share
 * of the players holds one. The three cloud scripts write to or count these sets. The primary keys
 * make a repeated registration a no-op that still answers success.
 */
#include "server/topics/Achievements.h"

namespace server {

Achievements::Achievements(Context& context) : _database(context.database) {
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS registered_players (player TEXT PRIMARY KEY);
        CREATE TABLE IF NOT EXISTS achievements (
            achievement INTEGER NOT NULL, player TEXT NOT NULL, PRIMARY KEY (achievement, player)))");
    context.playFab.AddScript("RegisterPlayer", std::bind_front(&Achievements::RegisterPlayer, this));
    context.playFab.AddScript("RegisterAchievement", std::bind_front(&Achievements::RegisterAchievement, this));
    context.playFab.AddScript("GetAchievementStats", std::bind_front(&Achievements::GetStats, this));
}

Json Achievements::RegisterPlayer(const std::string& player, const Fields&) {
    _database.Write([&](Sql& sql) { sql.Run("INSERT OR IGNORE INTO registered_players VALUES (?)", player); });
    return {{"success", true}};
}

Json Achievements::RegisterAchievement(const std::string& player, const Fields& parameter) {
    const int64_t achievement = parameter.Integer("achieveId");
    // The player need not be registered yet: the row is kept, and GetStats counts it once
    // RegisterPlayer has run for them.
    _database.Write(
        [&](Sql& sql) { sql.Run("INSERT OR IGNORE INTO achievements VALUES (?, ?)", achievement, player); });
    return {{"success", true}};
}

Json Achievements::GetStats(const std::string&, const Fields& parameter) const {
    const int64_t achievement = parameter.Integer("achieveId");
    return _database.Read([&](Sql& sql) -> Json {
        // Both counts are taken under one lock, so no registration falls between them. A count
        // gives a row even for an empty table, so value() has something to return.
        const auto players = sql.Integer("SELECT count(*) FROM registered_players").value();
        const auto holders =
            sql.Integer("SELECT count(*) FROM achievements NATURAL JOIN registered_players WHERE achievement = ?",
                        achievement)
                .value();
        return {
            {"percentage", players == 0 ? 0.0 : 100.0 * static_cast<double>(holders) / static_cast<double>(players)}};
    });
}

}  // namespace server
