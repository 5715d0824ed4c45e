/*
 * Lays the operator's stored values over those of a content file and serves the result to each
 * installation. Entries copies the file's values, settles each A/B test for the installation and
 * then applies the table's rows, so an operator's value also replaces a whole test. No chosen
 * variant is stored: it is worked out again from a digest at every fetch. Set answers with the
 * same merged view, but names no installation.
 */
#include "server/topics/RemoteConfig.h"

#include "server/storage/Secrets.h"

namespace server {
namespace {

std::string AsText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The variants of an A/B test by their weights; nothing for any other value.
const Json* VariantsOf(const Json& value) {
    if (!value.is_object() || value.size() != 1 || !value.contains("variants")) return nullptr;
    const Json& variants = value["variants"];
    if (!variants.is_object() || !std::ranges::all_of(variants, &Json::is_number_unsigned)) return nullptr;
    // At least one weight must be above zero, since VariantFor divides by their total.
    const bool any = std::ranges::any_of(variants, [](const Json& weight) { return weight.get<uint64_t>() > 0; });
    return any ? &variants : nullptr;
}

// Each test places the installations apart from the other tests, so that their groups do not coincide.
std::string VariantFor(const std::string& key, const std::string& installation, const Json& variants) {
    uint64_t total = 0;
    for (const Json& weight : variants) total += weight.get<uint64_t>();
    // Twelve hexadecimal digits are 48 bits, which fit the integer. The remainder is then walked
    // through the weights: with v1 and v2 at 50 each, place 70 is past v1, becomes 20 and falls in
    // v2. Changing a test's key or weights can move installations to another variant.
    uint64_t place = std::stoull(Digest(key + '/' + installation).substr(0, 12), nullptr, 16) % total;
    for (const auto& [variant, weight] : variants.items()) {
        if (place < weight.get<uint64_t>()) return variant;
        place -= weight.get<uint64_t>();
    }
    return {};
}

// The file's values as they are served.
Json TextsOf(Json file) {
    for (Json& value : file) {
        // Tests stay objects, so that Entries can still tell them from plain values.
        if (!VariantsOf(value)) value = AsText(value);
    }
    return file;
}

}  // namespace

RemoteConfig::RemoteConfig(Context& context)
    : _database(context.database), _fromFile(context.ReadContent("backend/remote-config", TextsOf, Json::object())) {
    _database.Define("CREATE TABLE IF NOT EXISTS remote_values (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    context.rest.Add("POST", "/v1/projects/*", std::bind_front(&RemoteConfig::Fetch, this));
    context.rest.AddAction("/operator/remote-config", std::bind_front(&RemoteConfig::Set, this));
}

Json RemoteConfig::Entries(const std::optional<std::string>& installation) const {
    Json entries = _fromFile;
    for (auto& [key, value] : entries.items()) {
        if (const Json* variants = VariantsOf(value)) {
            // The variants lie inside the value being replaced; the new text is complete before
            // the assignment discards them.
            value = installation ? VariantFor(key, *installation, *variants) : value.dump();
        }
    }
    _database.Read([&](Sql& sql) {
        auto rows = sql.Query("SELECT key, value FROM remote_values");
        while (rows.executeStep()) entries[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    });
    return entries;
}

Response RemoteConfig::Fetch(const Request& request) const {
    // The route is registered with a wildcard, so the end of the path is checked here.
    if (!request.path.ends_with("/namespaces/firebase:fetch"))
        throw Refusal(status::kNotFound, "There is no such route.");
    const Json body = request.BodyJson();
    if (!body.is_object()) RefuseField("The request", "an object");
    const std::string installation = Fields(body).TextOrEmpty("app_instance_id");
    return {.body = {{"entries", Entries(installation)}, {"state", "UPDATE"}}};
}

// Null takes the operator's value back, so that the file's counts again.
Json RemoteConfig::Set(const Fields& request) {
    const Json& entries = request.Object("entries");
    _database.Write([&](Sql& sql) {
        for (const auto& [key, value] : entries.items()) {
            if (value.is_null()) {
                sql.Run("DELETE FROM remote_values WHERE key = ?", key);
            } else {
                // Stored as text, so a test set by the operator is served as its JSON and no
                // variant is drawn from it.
                sql.Run("INSERT OR REPLACE INTO remote_values VALUES (?, ?)", key, AsText(value));
            }
        }
    });
    return {{"entries", Entries()}};
}

}  // namespace server
