/*
 * Serves like and dislike counters of stories over a small REST database interface, with reads, a
 * stream of changes, and writes. A count moves only when a player's mark on it appears or goes, so
 * a write says in which direction the player wants to go and not what the count becomes. Put keeps
 * the two marks of a story exclusive and then raises the change signal.
 */
#include "server/topics/Likes.h"

#include <regex>

namespace server {
namespace {

constexpr std::string_view kPrefix = "/db/";
constexpr std::string_view kSuffix = ".json";
constexpr int64_t kMaxCount = int64_t{1} << 53;  // the largest that every JSON reader keeps exactly

std::string NodeOf(const Request& request) {
    if (!request.path.ends_with(kSuffix)) throw Refusal(status::kNotFound, "A database path ends in .json.");
    return request.path.substr(kPrefix.size(), request.path.size() - kPrefix.size() - kSuffix.size());
}

constexpr std::string_view kLike = "/like";
constexpr std::string_view kDislike = "/dislike";

bool IsCounter(const std::string& path) {
    // The whole path has to match, so a longer path that merely contains a counter is not one.
    // Being static, the expression is compiled once.
    static const std::regex counter(R"(LIKES_STORY/storyId_\d{1,10}/(like|dislike))");
    return std::regex_match(path, counter);
}

int64_t CountAt(Sql& sql, const std::string& path) {
    return sql.Integer("SELECT count FROM counters WHERE path = ?", path).value_or(0);
}

// The other counter of the same story.
std::string Opposite(const std::string& path) {
    return path.ends_with(kLike) ? path.substr(0, path.size() - kLike.size()) + std::string(kDislike)
                                 : path.substr(0, path.size() - kDislike.size()) + std::string(kLike);
}

bool IsMarked(Sql& sql, const std::string& path, const std::string& player) {
    return sql.Integer("SELECT 1 FROM counter_marks WHERE path = ? AND player = ?", path, player).has_value();
}

void Move(Sql& sql, const std::string& path, int64_t by) {
    // Both branches stop at 0: a first move of -1 stores 0, and so does -1 on a count of 0.
    sql.Run("INSERT INTO counters VALUES (?, max(0, ?)) ON CONFLICT (path) DO UPDATE SET count = max(0, count + ?)",
            path, by, by);
}

// Marks the player on the counter (or takes the mark away) and moves the counter by the change.
void SetMark(Sql& sql, const std::string& path, const std::string& player, bool marked) {
    const int changed = marked ? sql.Run("INSERT OR IGNORE INTO counter_marks VALUES (?, ?)", path, player)
                               : sql.Run("DELETE FROM counter_marks WHERE path = ? AND player = ?", path, player);
    // Marking twice, or removing a mark that is not there, changes no row and so leaves the count
    // alone.
    if (changed > 0) Move(sql, path, marked ? 1 : -1);
}

}  // namespace

Likes::Likes(Context& context, const std::vector<SeedStory>& seed) : _context(context) {
    context.database.Define(R"(
        CREATE TABLE IF NOT EXISTS counters (path TEXT PRIMARY KEY, count INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS counter_marks (path TEXT NOT NULL, player TEXT NOT NULL, PRIMARY KEY (path, player)))");
    context.database.Write([&](Sql& sql) {
        for (const SeedStory& story : seed) {
            const std::string node = "LIKES_STORY/storyId_" + std::to_string(story.id);
            // Seeds only missing counters, so a restart keeps the counts that players have moved.
            sql.Run("INSERT OR IGNORE INTO counters VALUES (?, ?), (?, ?)", node + "/like", story.likes,
                    node + "/dislike", story.dislikes);
        }
    });
    context.rest.Add("GET", "/db/*", std::bind_front(&Likes::Get, this));
    context.rest.Add("PUT", "/db/*", std::bind_front(&Likes::Put, this));
}

Response Likes::Get(const Request& request) const {
    const std::string path = NodeOf(request);
    if (request.Header("accept") != "text/event-stream") return {.body = Read(path)};

    return {.events = [this, path, sent = std::string()]() mutable {
        const std::string event = FormatEvent("put", {{"path", "/"}, {"data", Read(path)}});
        // Remembers the last event between calls and gives an empty string while nothing has
        // changed. The first call always sends, as nothing has been sent yet.
        return std::exchange(sent, event) == event ? std::string() : event;
    }};
}

Response Likes::Put(const Request& request) {
    const std::string path = NodeOf(request);
    const auto player = _context.tickets.PlayerOf(request.Query("auth"));
    if (!IsCounter(path) || !player) throw Refusal(status::kUnauthenticated, "Permission denied");
    const Json value = request.BodyJson();
    const bool isIncrement = value.is_object();
    const int64_t amount = isIncrement ? Fields(Fields(value).Object(".sv")).Integer("increment", -kMaxCount, kMaxCount)
                                       : RequireInteger(value, "A counter", 0, kMaxCount);

    const int64_t count = _context.database.Write([&](Sql& sql) {
        // A plain number becomes a difference from the stored count: 8 against a stored 7 is +1.
        // Only the sign matters from here on, so +5 also adds a single mark.
        const int64_t change = isIncrement ? amount : amount - CountAt(sql, path);
        const bool isLike = path.ends_with(kLike);
        // A like replaces the player's dislike, but a dislike is ignored while their like stands,
        // so that like has to be taken back first.
        if (change > 0 && (isLike || !IsMarked(sql, Opposite(path), *player))) {
            SetMark(sql, path, *player, true);
            if (isLike) SetMark(sql, Opposite(path), *player, false);
        } else if (change < 0) {
            SetMark(sql, path, *player, false);
        }
        // Read again after the change, so a write that had no effect answers with the real count.
        return CountAt(sql, path);
    });
    _context.changes.Raise();
    return {.body = count};
}

Json Likes::Read(const std::string& path) const {
    // Any other path reads as null instead of being refused.
    if (!IsCounter(path)) return Json();
    return _context.database.Read([&](Sql& sql) { return CountAt(sql, path); });
}

}  // namespace server
