/*
 * Stores texts by key for each player and serves them through two PlayFab methods. An update is
 * checked by itself first, then written, and then the player's whole holding is measured inside
 * the same Write before the version rises. Reading gives the rows with that version, which is 0
 * until the first update.
 */
#include "server/topics/UserData.h"

#include <algorithm>

namespace server {
namespace {

constexpr size_t kMaxKeyBytes = 100;
constexpr size_t kMaxKeysInUpdate = 10;

void CheckUpdate(const Json& data, const Limits& limits) {
    if (data.size() > kMaxKeysInUpdate) throw PlayFabRefusal(PlayFabError::TooManyKeys, "Too many keys in one update.");
    for (const auto& [key, value] : data.items()) {
        if (key.size() > kMaxKeyBytes) throw Refusal(status::kTooLarge, "A key is too long.");
        // Null is let through because Update takes it as the removal of the key.
        if (key.empty() || !(value.is_string() || value.is_null())) RefuseField("Data", "a map of texts");
        if (value.is_string() && value.get_ref<const std::string&>().size() > size_t(limits.valueBytes)) {
            throw PlayFabRefusal(PlayFabError::DataLengthExceeded,
                                 "A value is longer than " + std::to_string(limits.valueBytes) + " bytes.");
        }
    }
}

// Once the update is in, so that a smaller value or a removed key makes room.
void CheckPlayer(Sql& sql, const std::string& player, const Limits& limits) {
    // The casts make length count bytes, where on text it would count characters: é is one
    // character but two bytes. The sum over no rows is null, which coalesce turns into 0 when an
    // update removes the last key.
    auto totals = sql.Query(
        "SELECT count(*), coalesce(sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0) "
        "FROM user_data WHERE player = ?",
        player);
    totals.executeStep();
    if (totals.getColumn(0).getInt64() > limits.playerKeys) {
        throw PlayFabRefusal(PlayFabError::TooManyKeys,
                             "A player holds at most " + std::to_string(limits.playerKeys) + " keys.");
    }
    if (totals.getColumn(1).getInt64() > limits.playerBytes) {
        throw PlayFabRefusal(PlayFabError::DataLengthExceeded,
                             "A player holds at most " + std::to_string(limits.playerBytes) + " bytes of data.");
    }
}

}  // namespace

UserData::UserData(Context& context) : _context(context) {
    // The version has a table of its own, so it outlives the removal of a player's last key.
    context.database.Define(R"(
        CREATE TABLE IF NOT EXISTS user_data (
            player TEXT NOT NULL, key TEXT NOT NULL, updated TEXT NOT NULL, value TEXT NOT NULL,
            PRIMARY KEY (player, key));
        CREATE TABLE IF NOT EXISTS user_data_versions (player TEXT PRIMARY KEY, version INTEGER NOT NULL))");
    context.playFab.AddMethod("GetUserData", std::bind_front(&UserData::Get, this));
    context.playFab.AddMethod("UpdateUserData", std::bind_front(&UserData::Update, this));
}

Json UserData::Get(const std::string& player, const Fields& request) const {
    const Json keys = request.Has("Keys") ? request.List("Keys") : Json::array();
    if (!std::ranges::all_of(keys, &Json::is_string)) RefuseField("Keys", "a list of texts");
    const std::string asked = request.TextOrEmpty("PlayFabId");
    // Asking for another player's data gives an empty answer, not an error.
    if (!asked.empty() && asked != player) return {{"Data", Json::object()}, {"DataVersion", 0}};

    return _context.database.Read([&](Sql& sql) -> Json {
        Json data = Json::object();
        auto rows = sql.Query("SELECT key, value, updated FROM user_data WHERE player = ?", player);
        while (rows.executeStep()) {
            const std::string key = rows.getColumn(0).getString();
            // An empty list of keys means no filter; a requested key that is not stored is simply
            // absent from the answer.
            if (!keys.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
            data[key] = {{"Value", rows.getColumn(1).getString()},
                         {"LastUpdated", rows.getColumn(2).getString()},
                         {"Permission", "Private"}};
        }
        const auto version = sql.Integer("SELECT version FROM user_data_versions WHERE player = ?", player);
        return {{"Data", std::move(data)}, {"DataVersion", version.value_or(0)}};
    });
}

Json UserData::Update(const std::string& player, const Fields& request) {
    const Json& data = request.Object("Data");
    const Limits& limits = _context.options.limits;
    CheckUpdate(data, limits);
    // Taken once, so all keys written by one update carry the same time.
    const std::string now = FormatIsoDate(_context.options.clock());
    const auto version = _context.database.Write([&](Sql& sql) {
        for (const auto& [key, value] : data.items()) {
            if (value.is_null()) {
                sql.Run("DELETE FROM user_data WHERE player = ? AND key = ?", player, key);
            } else {
                // CheckUpdate has let only texts and nulls through, so get_ref finds a string
                // here.
                sql.Run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?, ?)", player, key, now,
                        value.get_ref<const std::string&>());
            }
        }
        // This throws after rows have changed, so a refused update relies on Write to undo them.
        // Checking here lets a player at the key limit swap one key for another in a single
        // update.
        CheckPlayer(sql, player, limits);
        // The first update inserts version 1 and later ones add 1, even when the update holds no
        // keys. RETURNING gives the new number without a second query.
        return sql.Integer(
            "INSERT INTO user_data_versions VALUES (?, 1) "
            "ON CONFLICT DO UPDATE SET version = version + 1 RETURNING version",
            player);
    });
    return {{"DataVersion", version.value()}};
}

}  // namespace server
