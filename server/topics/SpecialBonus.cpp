/*
 * Holds a row per player with the diamonds and keys granted and, beside them, the amounts last
 * told to the game. A grant adds to the held amounts, Get copies them to the reported columns as
 * it answers, and Delete subtracts the reported ones. A delete with nothing reported therefore
 * takes nothing.
 */
#include "server/topics/SpecialBonus.h"

namespace server {
namespace {

// Large enough for any gift, small enough that repeated grants never overflow a client's integer.
constexpr int64_t kMostPerGrant = 1'000'000;
// A grant that would pass this is cut, not refused: 999,500,000 held and 1,000,000 granted give
// 1,000,000,000.
constexpr int64_t kMostHeld = 1'000'000'000;

}  // namespace

SpecialBonus::SpecialBonus(Context& context) : _database(context.database) {
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS special_bonuses (
            player TEXT PRIMARY KEY, diamonds INTEGER NOT NULL, keys INTEGER NOT NULL,
            reported_diamonds INTEGER NOT NULL DEFAULT 0, reported_keys INTEGER NOT NULL DEFAULT 0))");
    context.playFab.AddScript("GetSpecialBonus", std::bind_front(&SpecialBonus::Get, this));
    context.playFab.AddScript("SpecialBonusIssuedSuccessfully", std::bind_front(&SpecialBonus::Delete, this));
    context.rest.AddAction("/operator/special-bonus", std::bind_front(&SpecialBonus::Grant, this));
}

// What is answered is remembered as what a later delete may take.
Json SpecialBonus::Get(const std::string& player, const Fields&) {
    return _database.Write([&](Sql& sql) -> Json {
        sql.Run("UPDATE special_bonuses SET reported_diamonds = diamonds, reported_keys = keys WHERE player = ?",
                player);
        auto row = sql.Query("SELECT diamonds, keys FROM special_bonuses WHERE player = ?", player);
        // A player without a row gets zeros; the update above does not create one.
        if (!row.executeStep()) return {{"Diamonds", 0}, {"Keys", 0}};
        return {{"Diamonds", row.getColumn(0).getInt64()}, {"Keys", row.getColumn(1).getInt64()}};
    });
}

Json SpecialBonus::Delete(const std::string& player, const Fields&) {
    _database.Write([&](Sql& sql) {
        // The subtractions use the old row's values, before the reported columns are cleared: 150
        // held and 100 reported leave 50.
        sql.Run(R"(UPDATE special_bonuses SET diamonds = diamonds - reported_diamonds, keys = keys - reported_keys,
                   reported_diamonds = 0, reported_keys = 0 WHERE player = ?)",
                player);
        // The row goes only when both amounts are used up, so a grant made since the last Get
        // survives.
        sql.Run("DELETE FROM special_bonuses WHERE player = ? AND diamonds = 0 AND keys = 0", player);
    });
    return {{"success", true}};
}

// Adds to what the player holds already.
Json SpecialBonus::Grant(const Fields& request) {
    const std::string player = request.Text("player");
    // An amount left out counts as 0, so a grant can be of diamonds or keys alone.
    const int64_t diamonds = request.Has("diamonds") ? request.Integer("diamonds", 0, kMostPerGrant) : 0;
    const int64_t keys = request.Has("keys") ? request.Integer("keys", 0, kMostPerGrant) : 0;
    return _database.Write([&](Sql& sql) -> Json {
        if (!sql.Integer("SELECT 1 FROM players WHERE id = ?", player)) {
            throw Refusal(status::kNotFound, "No player has this id.");
        }
        // Here excluded is the row the insert tried to add. The reported columns are left as they
        // are, so a new grant is not taken by a delete until Get has shown it.
        sql.Run(R"(INSERT INTO special_bonuses (player, diamonds, keys) VALUES (?, ?, ?)
                   ON CONFLICT (player) DO UPDATE SET diamonds = min(diamonds + excluded.diamonds, ?),
                   keys = min(keys + excluded.keys, ?))",
                player, diamonds, keys, kMostHeld, kMostHeld);
        auto row = sql.Query("SELECT diamonds, keys FROM special_bonuses WHERE player = ?", player);
        row.executeStep();
        return {{"diamonds", row.getColumn(0).getInt64()}, {"keys", row.getColumn(1).getInt64()}};
    });
}

}  // namespace server
