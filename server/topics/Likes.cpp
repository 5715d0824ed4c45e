#include "server/topics/Likes.h"

#include <algorithm>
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

bool IsCounter(const std::string& path) {
    static const std::regex counter(R"(LIKES_STORY/storyId_\d{1,10}/(like|dislike))");
    return std::regex_match(path, counter);
}

std::optional<int64_t> CountAt(Sql& sql, const std::string& path) {
    return sql.Integer("SELECT count FROM counters WHERE path = ?", path);
}

}  // namespace

Likes::Likes(Context& context, const std::vector<SeedStory>& seed) : _context(context) {
    context.database.Define("CREATE TABLE IF NOT EXISTS counters (path TEXT PRIMARY KEY, count INTEGER NOT NULL)");
    context.database.Write([&](Sql& sql) {
        for (const SeedStory& story : seed) {
            const std::string node = "LIKES_STORY/storyId_" + std::to_string(story.id);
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
        return std::exchange(sent, event) == event ? std::string() : event;
    }};
}

Response Likes::Put(const Request& request) {
    const std::string path = NodeOf(request);
    if (!IsCounter(path)) throw Refusal(status::kUnauthenticated, "Permission denied");
    const Json value = request.BodyJson();
    const bool isIncrement = value.is_object();
    const int64_t amount = isIncrement ? Fields(Fields(value).Object(".sv")).Integer("increment", -kMaxCount, kMaxCount)
                                       : RequireInteger(value, "A counter", 0, kMaxCount);

    const int64_t count = _context.database.Write([&](Sql& sql) {
        const int64_t base = isIncrement ? CountAt(sql, path).value_or(0) : 0;
        const int64_t result = std::clamp<int64_t>(base + amount, 0, kMaxCount);
        sql.Run("INSERT OR REPLACE INTO counters VALUES (?, ?)", path, result);
        return result;
    });
    _context.changes.Raise();
    return {.body = count};
}

Json Likes::Read(const std::string& path) const {
    const auto count = _context.database.Read([&](Sql& sql) { return CountAt(sql, path); });
    return count ? Json(*count) : Json();
}

}  // namespace server
