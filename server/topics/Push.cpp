/*
 * Queues messages by device in the database and hands them to the device's event stream. `Listen`
 * registers a device and tells it its token; the senders reach it by that token or by a topic it
 * has joined. `Send` stores the formatted event and `TakeMessages` empties the queue in order, so
 * a message can wait for a device that is not listening at the moment. A token that was never
 * registered gets nothing stored.
 */
#include "server/topics/Push.h"

#include <algorithm>

#include "server/storage/Secrets.h"

namespace server {
namespace {

constexpr int kMaxWaitingMessages = 20;
constexpr const char* kSender = "vantorel";

bool IsKnown(Sql& sql, const std::string& token) {
    return sql.Integer("SELECT 1 FROM push_devices WHERE token = ?", token).has_value();
}

}  // namespace

Push::Push(Context& context) : _context(context) {
    context.database.Define(R"(
        CREATE TABLE IF NOT EXISTS push_devices (token TEXT PRIMARY KEY);
        CREATE TABLE IF NOT EXISTS push_topics (topic TEXT NOT NULL, token TEXT NOT NULL, PRIMARY KEY (topic, token));
        CREATE TABLE IF NOT EXISTS push_messages (id INTEGER PRIMARY KEY, token TEXT NOT NULL, event TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS push_messages_of_token ON push_messages (token))");
    context.rest.Add("GET", "/push/stream", std::bind_front(&Push::Listen, this));
    context.rest.AddAction("/push/topics", std::bind_front(&Push::SetTopic, this));
    context.rest.AddAction("/operator/push", std::bind_front(&Push::SendForOperator, this));
    context.functions.Add("sendSessionNotification", std::bind_front(&Push::SendSessionNotification, this));
}

Response Push::Listen(const Request& request) {
    const std::string installation = request.Header("x-installation");
    if (installation.empty()) RefuseField("X-Installation", "given");
    // The token is derived, not drawn, so an installation gets the same one on every connection
    // and keeps its topics and waiting messages.
    const std::string token = Digest("push:" + installation);
    _context.database.Write([&](Sql& sql) { sql.Run("INSERT OR IGNORE INTO push_devices VALUES (?)", token); });

    return {.events = [this, token, greeting = FormatEvent("token", token)]() mutable {
        // The exchange gives the greeting to the first call and an empty text to later ones, so
        // the token goes out ahead of the waiting messages.
        return std::exchange(greeting, {}) + TakeMessages(token);
    }};
}

std::string Push::TakeMessages(const std::string& token) {
    // One Write holds both steps, because the DELETE names just the token: a message added between
    // them would vanish unread.
    return _context.database.Write([&](Sql& sql) {
        std::string events;
        auto rows = sql.Query("SELECT event FROM push_messages WHERE token = ? ORDER BY id", token);
        while (rows.executeStep()) events += rows.getColumn(0).getString();
        sql.Run("DELETE FROM push_messages WHERE token = ?", token);
        return events;
    });
}

Json Push::SetTopic(const Fields& request) {
    const std::string token = request.Text("token");
    const std::string topic = request.Text("topic");
    const bool subscribed = request.Flag("subscribed");
    _context.database.Write([&](Sql& sql) {
        if (!IsKnown(sql, token)) throw Refusal(status::kNotFound, "No device has this token.");
        // Both statements take topic and token in that order. Joining twice, or leaving a topic
        // that was not joined, changes nothing and still succeeds.
        sql.Run(subscribed ? "INSERT OR IGNORE INTO push_topics VALUES (?, ?)"
                           : "DELETE FROM push_topics WHERE topic = ? AND token = ?",
                topic, token);
    });
    return Json::object();
}

Json Push::SendSessionNotification(const Fields& data) {
    const Json message = {{"title", "Session ended"}, {"body", "Your account was signed in on another device."}};
    const bool sent = Send({data.Text("fcmToken")}, kSender, message) > 0;
    return {{"success", sent}, {"message", sent ? "Notification sent." : "No device has this token."}};
}

Json Push::SendForOperator(const Fields& request) {
    const Json& data = request.Object("data");
    if (!std::ranges::all_of(data, &Json::is_string)) RefuseField("data", "a map of texts");
    // The token wins over a topic when both are given.
    if (request.Has("token")) return {{"recipients", Send({request.Text("token")}, kSender, data)}};

    const std::string topic = request.Text("topic");
    std::vector<std::string> tokens;
    _context.database.Read([&](Sql& sql) {
        auto rows = sql.Query("SELECT token FROM push_topics WHERE topic = ?", topic);
        while (rows.executeStep()) tokens.push_back(rows.getColumn(0).getString());
    });
    return {{"recipients", Send(tokens, "/topics/" + topic, data)}};
}

int Push::Send(const std::vector<std::string>& tokens, const std::string& from, const Json& data) {
    const std::string event = FormatEvent("message", {{"from", from}, {"data", data}});
    const int recipients = _context.database.Write([&](Sql& sql) {
        int known = 0;
        for (const std::string& token : tokens) {
            if (!IsKnown(sql, token)) continue;
            sql.Run("INSERT INTO push_messages (token, event) VALUES (?, ?)", token, event);
            // SQLite takes an OFFSET only after a LIMIT, and -1 means no limit. With 21 waiting,
            // the 20 newest are skipped and the oldest goes.
            sql.Run(
                "DELETE FROM push_messages WHERE id IN "
                "(SELECT id FROM push_messages WHERE token = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                token, kMaxWaitingMessages);
            ++known;
        }
        return known;
    });
    // Raised after the Write has returned, so whoever reacts to it finds the messages stored.
    _context.changes.Raise();
    return recipients;
}

}  // namespace server
