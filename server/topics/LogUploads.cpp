/*
 * Takes a log through a function call, stores it as one row and trims the table in the same write.
 * The REST handlers answer from that table: the list selects the described columns, and the single
 * read adds the content. Both build their answer with `Describe`, so an upload looks the same in
 * either. The public name is the row id behind a prefix, made in `NameOf` and taken apart in
 * `Read`, so the two must change together.
 */
#include "server/topics/LogUploads.h"

namespace server {
namespace {

constexpr auto kRoute = "/operator/log-uploads";
constexpr size_t kMaxNameBytes = 256;
constexpr size_t kMaxCommentBytes = 16 * 1024;
// What `Describe` reads, in its order; the content may follow.
constexpr auto kDescribed = "SELECT id, filename, title, initial_comment, length(CAST(content AS BLOB)), received_at";

std::string NameOf(int64_t id) {
    return "log-" + std::to_string(id);
}

// The row of an upload without its content, and with it when `content` is set.
Json Describe(SQLite::Statement& row, bool content) {
    // The columns are taken by position, so this must keep step with `kDescribed`. The size there
    // goes through a cast to BLOB because SQLite's length() counts the characters of a TEXT but
    // the bytes of a BLOB.
    Json upload = {{"name", NameOf(row.getColumn(0).getInt64())}, {"filename", row.getColumn(1).getString()},
                   {"title", row.getColumn(2).getString()},       {"initialComment", row.getColumn(3).getString()},
                   {"bytes", row.getColumn(4).getInt64()},        {"receivedAt", row.getColumn(5).getInt64()}};
    // Column 6 exists only where the caller has appended the content to `kDescribed`.
    if (content) upload["content"] = row.getColumn(6).getString();
    return upload;
}

}  // namespace

LogUploads::LogUploads(Context& context) : _database(context.database), _clock(context.options.clock) {
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS log_uploads (
            id INTEGER PRIMARY KEY, filename TEXT NOT NULL, title TEXT NOT NULL, initial_comment TEXT NOT NULL,
            content TEXT NOT NULL, received_at INTEGER NOT NULL))");
    context.functions.Add("uploadSlackLogs", std::bind_front(&LogUploads::Upload, this));
    context.rest.Add("GET", kRoute, std::bind_front(&LogUploads::List, this));
    context.rest.Add("GET", std::string(kRoute) + "/*", std::bind_front(&LogUploads::Read, this));
}

// Answers the name it is kept under. The oldest uploads beyond the kept number go.
Json LogUploads::Upload(const Fields& data) {
    const std::string filename = data.Text("filename", kMaxNameBytes);
    const std::string title = data.Text("title", kMaxNameBytes);
    const std::string comment = data.Text("initialComment", kMaxCommentBytes);
    const std::string content = data.Text("content", kMaxContentBytes);
    const int64_t id = _database.Write([&](Sql& sql) {
        sql.Run(R"(INSERT INTO log_uploads (filename, title, initial_comment, content, received_at)
                   VALUES (?, ?, ?, ?, ?))",
                filename, title, comment, content, UnixMillis(_clock));
        const int64_t added = *sql.Integer("SELECT last_insert_rowid()");
        // Ids grow by one, since the newest row is never deleted. With 20 kept, adding id 25
        // removes the ids up to 5 and leaves 6 to 25.
        sql.Run("DELETE FROM log_uploads WHERE id <= ? - ?", added, kMaxKept);
        return added;
    });
    return {{"success", true}, {"name", NameOf(id)}};
}

// Oldest first, without their content.
Response LogUploads::List(const Request&) const {
    Json uploads = Json::array();
    _database.Read([&](Sql& sql) {
        auto rows = sql.Query((std::string(kDescribed) + " FROM log_uploads ORDER BY id").c_str());
        while (rows.executeStep()) uploads.push_back(Describe(rows, false));
    });
    return {.body = {{"uploads", uploads}}};
}

Response LogUploads::Read(const Request& request) const {
    // For "/operator/log-uploads/log-7" this drops the route and the slash and leaves "log-7".
    const std::string name = request.path.substr(std::string_view(kRoute).size() + 1);
    const std::string number = name.starts_with("log-") ? name.substr(4) : std::string();
    // At most 18 digits fit an int64_t, so std::stoll below cannot go out of range. "log-",
    // "log-x" and "7" do not pass.
    const bool isNumber = !number.empty() && number.size() < 19 &&
                          std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; });
    std::optional<Json> upload;
    if (isNumber) {
        _database.Read([&](Sql& sql) {
            auto row = sql.Query((std::string(kDescribed) + ", content FROM log_uploads WHERE id = ?").c_str(),
                                 int64_t(std::stoll(number)));
            if (row.executeStep()) upload = Describe(row, true);
        });
    }
    // A malformed name and an upload that has been trimmed get the same answer.
    if (!upload) throw Refusal(status::kNotFound, "There is no such upload.");
    return {.body = *upload};
}

}  // namespace server
