/*
 * Takes events from two intakes into one table and lists them for the operator. Both intakes check
 * the whole request before they write, then go through Store, which drops repeats and trims the
 * table to its newest rows. The events are kept as JSON text, which List parses again.
 */
#include "server/topics/Analytics.h"

namespace server {
namespace {

constexpr int kMaxStoredEvents = 100'000;
constexpr int kMaxListedEvents = 1000;

// An event whose id is already stored is a repeat and is passed over.
void Store(Sql& sql, const char* intake, const std::string& name, const std::string& insertId, const Json& event) {
    // An empty insert id becomes NULL, and a UNIQUE column accepts any number of NULLs, so events
    // without an id are never taken for repeats of each other.
    sql.Run("INSERT OR IGNORE INTO events (intake, name, insert_id, event) VALUES (?, ?, nullif(?, ''), ?)", intake,
            name, insertId, event.dump());
    // Ids rise by one with each stored event, so this keeps the newest: when the highest id is
    // 100,005, ids up to 5 go.
    sql.Run("DELETE FROM events WHERE id <= (SELECT max(id) FROM events) - ?", kMaxStoredEvents);
}

// The first field that makes an Amplitude event unacceptable, or nothing.
const char* InvalidField(const Json& event) {
    // The presence test must come first, since reading a missing key of a constant Json is
    // undefined. It is also false for a value that is not an object, so such an event is reported
    // under event_type.
    const auto isText = [&](const char* name) { return event.contains(name) && event[name].is_string(); };
    const auto isFilled = [&](const char* name) { return isText(name) && event[name] != ""; };
    if (!isFilled("event_type")) return "event_type";
    // Either id is enough; when both are missing or empty, device_id is the one named.
    if (!isFilled("user_id") && !isFilled("device_id")) return "device_id";
    // An absent or empty insert_id is accepted, but one that is not a text, null included, is
    // refused.
    if (event.contains("insert_id") && !isText("insert_id")) return "insert_id";
    if (event.contains("event_properties") && !event["event_properties"].is_object()) return "event_properties";
    return nullptr;
}

}  // namespace

Analytics::Analytics(Context& context) : _database(context.database) {
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS events (
            id INTEGER PRIMARY KEY, intake TEXT NOT NULL, name TEXT NOT NULL, insert_id TEXT UNIQUE,
            event TEXT NOT NULL))");
    context.rest.Add("POST", "/2/httpapi", std::bind_front(&Analytics::TakeAmplitudeBatch, this));
    context.rest.Add("POST", "/inappevent/*", std::bind_front(&Analytics::TakeAppsFlyerEvent, this));
    context.rest.Add("GET", "/operator/events", std::bind_front(&Analytics::List, this));
}

Response Analytics::TakeAmplitudeBatch(const Request& request) {
    const Json body = request.BodyJson();
    const Fields batch(body);
    if (batch.TextOrEmpty("api_key").empty()) RefuseField("api_key", "given");
    const Json& events = batch.List("events");

    Json invalid = Json::object();
    for (size_t index = 0; index < events.size(); ++index) {
        // Each event is listed under its first bad field only. If events 0 and 2 lack a type, the
        // result is {"event_type": [0, 2]}; push_back turns the new null entry into an array.
        if (const char* field = InvalidField(events[index])) invalid[field].push_back(index);
    }
    if (!invalid.empty()) {
        return {.status = status::kBadRequest,
                .body = {{"code", status::kBadRequest},
                         {"error", "Some events have invalid fields."},
                         {"events_with_invalid_fields", invalid}}};
    }

    // One transaction holds the batch, so a failure stores none of it and the sender can repeat it
    // whole.
    _database.Write([&](Sql& sql) {
        for (const Json& event : events) {
            Store(sql, "amplitude", event["event_type"].get<std::string>(), event.value("insert_id", ""), event);
        }
    });
    // The number received, repeats included, not the number of new rows.
    return {.body = {{"code", 200}, {"events_ingested", events.size()}}};
}

Response Analytics::TakeAppsFlyerEvent(const Request& request) {
    if (request.Header("authentication").empty()) throw Refusal(status::kUnauthenticated, "The key is missing.");
    const Json event = request.BodyJson();
    const Fields fields(event);
    if (fields.TextOrEmpty("appsflyer_id").empty()) RefuseField("appsflyer_id", "given");
    if (!fields.Any("eventValue").is_string()) RefuseField("eventValue", "JSON as a text");
    const std::string name = fields.Text("eventName");
    // No insert id is passed, so an AppsFlyer event sent twice is stored twice.
    _database.Write([&](Sql& sql) { Store(sql, "appsflyer", name, "", event); });
    return {.body = "ok"};
}

// The newest events, oldest first; "?intake=" and "?name=" narrow the list.
Response Analytics::List(const Request& request) const {
    Json events = Json::array();
    _database.Read([&](Sql& sql) {
        // An empty parameter matches every row, otherwise the column must equal it. The inner
        // query takes the newest rows and the outer one turns them round: of ids 1 to 1500 it
        // lists 501 to 1500, in rising order.
        auto rows = sql.Query(
            "SELECT intake, name, event FROM (SELECT * FROM events "
            "WHERE ?1 IN ('', intake) AND ?2 IN ('', name) ORDER BY id DESC LIMIT ?3) ORDER BY id",
            request.Query("intake"), request.Query("name"), kMaxListedEvents);
        while (rows.executeStep()) {
            // Filling a list outside the work is fine in a Read, which runs once; in a Write a
            // second run would add the rows twice.
            events.push_back({{"intake", rows.getColumn(0).getString()},
                              {"name", rows.getColumn(1).getString()},
                              {"event", Json::parse(rows.getColumn(2).getString())}});
        }
    });
    return {.body = {{"events", events}}};
}

}  // namespace server
