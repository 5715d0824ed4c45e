#include "server/topics/RemoteConfig.h"

namespace server {
namespace {

std::string AsText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Json TextsOf(Json file) {
    for (Json& value : file) value = AsText(value);
    return file;
}

}  // namespace

RemoteConfig::RemoteConfig(Context& context)
    : _database(context.database), _fromFile(context.ReadContent("backend/remote-config", TextsOf, Json::object())) {
    _database.Define("CREATE TABLE IF NOT EXISTS remote_values (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    context.rest.Add("POST", "/v1/projects/*", std::bind_front(&RemoteConfig::Fetch, this));
    context.rest.AddAction("/operator/remote-config", std::bind_front(&RemoteConfig::Set, this));
}

Json RemoteConfig::Entries() const {
    Json entries = _fromFile;
    _database.Read([&](Sql& sql) {
        auto rows = sql.Query("SELECT key, value FROM remote_values");
        while (rows.executeStep()) entries[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    });
    return entries;
}

Response RemoteConfig::Fetch(const Request& request) const {
    if (!request.path.ends_with("/namespaces/firebase:fetch"))
        throw Refusal(status::kNotFound, "There is no such route.");
    if (!request.BodyJson().is_object()) RefuseField("The request", "an object");
    return {.body = {{"entries", Entries()}, {"state", "UPDATE"}}};
}

// Null takes the operator's value back, so that the file's counts again.
Json RemoteConfig::Set(const Fields& request) {
    const Json& entries = request.Object("entries");
    _database.Write([&](Sql& sql) {
        for (const auto& [key, value] : entries.items()) {
            if (value.is_null()) {
                sql.Run("DELETE FROM remote_values WHERE key = ?", key);
            } else {
                sql.Run("INSERT OR REPLACE INTO remote_values VALUES (?, ?)", key, AsText(value));
            }
        }
    });
    return {{"entries", Entries()}};
}

}  // namespace server
