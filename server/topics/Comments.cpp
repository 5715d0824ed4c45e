/*
 * Stores comments on stories, replies to them, and players' marks on either, and answers reads
 * with all three put together. A post is checked and turned into a JSON record before the database
 * is locked; reads merge that record with the row's columns and the marks. Likes, dislikes and
 * reports share one table, keyed by item, kind and player, and enough reports hide an item from
 * reads. The seed's comments go into the same tables at the start, so reads treat them like any
 * other.
 */
#include "server/topics/Comments.h"

#include <functional>

#include "server/storage/Secrets.h"
#include "server/topics/PlayerRow.h"

namespace server {
namespace {

// The largest number of ten digits, in step with the limit of 10 on the text in NovelInWrite, so a
// story that can be written to can also be read.
constexpr int64_t kMostNovelId = 9'999'999'999;

// A story's id is a number in reads and decimal text in writes.
int64_t NovelInWrite(const Fields& data) {
    const std::string text = data.Text("novelId", 10);
    // stoll alone would accept a sign, leading spaces, or "12abc" as 12. Ten digits at most fit an
    // int64_t with room to spare.
    if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        RefuseField("novelId", "a story's id in decimal digits");
    }
    return std::stoll(text);
}

// What a post or a reply keeps of its author as they were when writing, and its text, stored as sent.
Json AuthorAndText(const Fields& data) {
    return {{"username", data.Text("username", 256)},     {"avatarId", data.Integer("avatarId")},
            {"frameId", data.Integer("frameId")},         {"completedNovel", data.Flag("completedNovel")},
            {"playerLevel", data.Integer("playerLevel")}, {"text", data.Text("text", Comments::kMostTextBytes)}};
}

Json MarksOf(Sql& sql, const std::string& item, const char* kind) {
    // Starts as an object so that an item without marks answers {} rather than null. Otherwise
    // each player is a key, as in {"p1": true}.
    Json marks = Json::object();
    auto rows = sql.Query("SELECT player FROM comment_marks WHERE item = ? AND kind = ? ORDER BY player", item, kind);
    while (rows.executeStep()) marks[rows.getColumn(0).getString()] = true;
    return marks;
}

bool IsHidden(Sql& sql, const std::string& item) {
    // The key of the table allows one report per player and item, so this counts different
    // players.
    return sql.Integer("SELECT COUNT(*) FROM comment_marks WHERE item = ? AND kind = 'report'", item).value_or(0) >=
           Comments::kReportsToHide;
}

// One stored comment or reply as the reads answer it: its kept fields, its author, time and marks.
Json Entry(Sql& sql, SQLite::Statement& row) {
    const std::string id = row.getColumn(0).getString();
    Json entry = {{"userId", row.getColumn(1).getString()}};
    // The record is merged before the time and the marks are set, so the stored columns and the
    // marks table decide those, whatever the record holds.
    entry.update(ParseJson(QByteArray::fromStdString(row.getColumn(3).getString())));
    entry["timestamp"] = row.getColumn(2).getInt64();
    entry["likes"] = MarksOf(sql, id, "like");
    entry["dislikes"] = MarksOf(sql, id, "dislike");
    return entry;
}

// Gives nothing for a comment hidden by reports, so callers must test the result. It loads the
// reports themselves instead of calling IsHidden because the answer carries them. The row must
// stay on its current step until this returns, as its columns are read throughout.
std::optional<Json> CommentAt(Sql& sql, SQLite::Statement& row) {
    const std::string id = row.getColumn(0).getString();
    Json reports = MarksOf(sql, id, "report");
    if (reports.size() >= size_t(Comments::kReportsToHide)) return std::nullopt;
    Json comment = {{"commentId", id}, {"novelId", std::to_string(row.getColumn(4).getInt64())}};
    comment.update(Entry(sql, row));
    comment["reports"] = std::move(reports);
    Json replies = Json::object();
    // Writes of one millisecond keep the order of writing, which the row ids follow (the ids themselves are random).
    auto reply = sql.Query("SELECT id, author, at, record FROM replies WHERE comment = ? ORDER BY at, rowid", id);
    while (reply.executeStep()) {
        const std::string replyId = reply.getColumn(0).getString();
        // A hidden reply is left out on its own; the comment and its other replies still show.
        if (!IsHidden(sql, replyId)) replies[replyId] = Entry(sql, reply);
    }
    comment["replies"] = std::move(replies);
    return comment;
}

// The author of the story's comment, or a refusal for a comment that this story does not have.
std::string AuthorOf(Sql& sql, int64_t novel, const std::string& comment) {
    // The story is part of the condition, so a real comment id sent with another story's id is
    // refused too.
    const auto author = sql.Text("SELECT author FROM comments WHERE id = ? AND novel = ?", comment, novel);
    if (!author) throw Refusal(status::kNotFound, "This story has no such comment.");
    return *author;
}

std::string ReplyAuthorOf(Sql& sql, const std::string& comment, const std::string& reply) {
    // Checks only that the reply belongs to the comment; that the comment belongs to the story is
    // for the caller to check.
    const auto author = sql.Text("SELECT author FROM replies WHERE id = ? AND comment = ?", reply, comment);
    if (!author) throw Refusal(status::kNotFound, "This comment has no such reply.");
    return *author;
}

// The comment, or the reply under it, that a write names, and the player who writes.
struct Target {
    std::string player;
    int64_t novel = 0;
    std::string comment;
    std::string item;  // the comment's id or the reply's
    bool isReply = false;
};

// Reads and checks the fields before any transaction starts. For a comment, item equals comment,
// so code that works on marks can use item in both cases.
Target TargetOf(const Fields& data, const Tickets& tickets, bool isReply) {
    Target target{.player = CallerOf(data, tickets, "userId"),
                  .novel = NovelInWrite(data),
                  .comment = data.Text("commentId"),
                  .isReply = isReply};
    target.item = isReply ? data.Text("replyId") : target.comment;
    return target;
}

std::string AuthorOf(Sql& sql, const Target& target) {
    // Looked up for replies too, because it refuses a comment that is not of this story. With it,
    // the whole chain from story to comment to reply is verified.
    const std::string author = AuthorOf(sql, target.novel, target.comment);
    return target.isReply ? ReplyAuthorOf(sql, target.comment, target.item) : author;
}

// Nothing in the schema ties marks to their item, so whoever deletes an item must call this as
// well, or its marks stay behind.
void Forget(Sql& sql, const std::string& item) {
    sql.Run("DELETE FROM comment_marks WHERE item = ?", item);
}

// Put in once: a comment the file holds is added at the first start that sees it, aged from then on.
struct SeedEntry {
    std::string id, author, text;
    int64_t ageMinutes = 0;
    bool completedNovel = false;
    std::vector<std::string> likes, dislikes;
};

struct SeedComment {
    SeedEntry comment;
    int64_t novel = 0;
    std::vector<SeedEntry> replies;
};

std::vector<std::string> Ids(const Fields& fields, const char* name) {
    std::vector<std::string> ids;
    // The list may be left out, which means no ids; an entry that is not a text makes get throw.
    if (!fields.Has(name)) return ids;
    for (const Json& id : fields.List(name)) ids.push_back(id.get<std::string>());
    return ids;
}

SeedEntry ReadSeedEntry(const Json& object) {
    const Fields fields(object);
    return {.id = fields.Text("id"),
            .author = fields.Text("author"),
            .text = fields.Text("text", Comments::kMostTextBytes),
            .ageMinutes = fields.Integer("ageMinutes", 0, INT32_MAX),
            .completedNovel = fields.Flag("completedNovel"),
            .likes = Ids(fields, "likes"),
            .dislikes = Ids(fields, "dislikes")};
}

std::vector<SeedComment> ReadSeedComments(const Json& file) {
    std::vector<SeedComment> comments;
    for (const Json& object : Fields(file).List("comments")) {
        // The id, text and marks are read the same way for comments and replies; only a comment
        // has a story and replies of its own.
        SeedComment comment{.comment = ReadSeedEntry(object), .novel = Fields(object).Integer("novelId", 1)};
        if (Fields(object).Has("replies")) {
            for (const Json& reply : Fields(object).List("replies")) comment.replies.push_back(ReadSeedEntry(reply));
        }
        comments.push_back(std::move(comment));
    }
    return comments;
}

// The author's look is that of their sample profile.
Json SeedRecord(const SeedEntry& entry, const std::map<std::string, Json>& profiles) {
    const auto profile = profiles.find(entry.author);
    // Named so that the reference below has something to refer to that lives until the return. An
    // author without a profile then gets an empty name and zeros.
    const Json none = Json::object();
    const Json& record = profile == profiles.end() ? none : profile->second;
    // The keys must be those of AuthorAndText, since Entry answers both kinds of record alike.
    return {{"username", record.value("name", "")},    {"avatarId", record.value("avatarId", 0)},
            {"frameId", record.value("frameId", 0)},   {"completedNovel", entry.completedNovel},
            {"playerLevel", record.value("level", 0)}, {"text", entry.text}};
}

void SeedMarks(Sql& sql, const SeedEntry& entry) {
    for (const std::string& player : entry.likes) {
        // A player listed twice in the seed counts once.
        sql.Run("INSERT OR IGNORE INTO comment_marks VALUES (?, 'like', ?)", entry.id, player);
    }
    for (const std::string& player : entry.dislikes) {
        sql.Run("INSERT OR IGNORE INTO comment_marks VALUES (?, 'dislike', ?)", entry.id, player);
    }
}

}  // namespace

Comments::Comments(Context& context, const std::vector<SamplePlayer>& samplePlayers) : _context(context) {
    context.database.Define(R"(
        CREATE TABLE IF NOT EXISTS comments (
            id TEXT PRIMARY KEY, novel INTEGER NOT NULL, author TEXT NOT NULL, at INTEGER NOT NULL,
            record TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS comments_by_novel ON comments (novel, at);
        CREATE TABLE IF NOT EXISTS replies (
            id TEXT PRIMARY KEY, comment TEXT NOT NULL, author TEXT NOT NULL, at INTEGER NOT NULL,
            record TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS replies_by_comment ON replies (comment, at);
        CREATE TABLE IF NOT EXISTS comment_marks (
            item TEXT NOT NULL, kind TEXT NOT NULL, player TEXT NOT NULL, PRIMARY KEY (item, kind, player)))");

    const auto seed = context.ReadContent("backend/comments", ReadSeedComments, {});
    std::map<std::string, Json> profiles;
    for (const SamplePlayer& player : samplePlayers) {
        // Sample players without a record are skipped, and SeedRecord falls back to its defaults
        // for them.
        if (player.record) profiles.emplace(player.id, *player.record);
    }
    // Taken once, so that all ages count from the same instant and keep their distances. An age of
    // 5 minutes puts the entry 300,000 ms before now.
    const int64_t now = Now();
    context.database.Write([&](Sql& sql) {
        for (const SeedComment& seeded : seed) {
            const SeedEntry& comment = seeded.comment;
            const int added = sql.Run("INSERT OR IGNORE INTO comments VALUES (?, ?, ?, ?, ?)", comment.id, seeded.novel,
                                      comment.author, now - comment.ageMinutes * 60'000,
                                      DumpJson(SeedRecord(comment, profiles)).toStdString());
            // A comment already stored is passed over with its replies and marks. Otherwise a
            // restart would bring back replies that were deleted and likes that were taken off
            // since.
            if (added == 0) continue;
            SeedMarks(sql, comment);
            for (const SeedEntry& reply : seeded.replies) {
                sql.Run("INSERT OR IGNORE INTO replies VALUES (?, ?, ?, ?, ?)", reply.id, comment.id, reply.author,
                        now - reply.ageMinutes * 60'000, DumpJson(SeedRecord(reply, profiles)).toStdString());
                SeedMarks(sql, reply);
            }
        }
    });

    // Registers a method under a function name, with any further arguments fixed in advance. That
    // is how Report and Delete each serve two functions: the flag tells whether a reply is meant.
    const auto add = [&](const char* name, auto member, auto... more) {
        context.functions.Add(name,
                              [this, member, more...](const Fields& data) { return (this->*member)(data, more...); });
    };
    add("getAllComments", &Comments::All);
    add("getComment", &Comments::One);
    add("postComment", &Comments::Post);
    add("replyToComment", &Comments::Reply);
    add("toggleLike", &Comments::ToggleLike);
    add("reportComment", &Comments::Report, false);
    add("reportReply", &Comments::Report, true);
    add("deleteComment", &Comments::Delete, false);
    add("deleteReply", &Comments::Delete, true);
}

int64_t Comments::Now() const {
    return UnixMillis(_context.options.clock);
}

Json Comments::All(const Fields& data) const {
    const int64_t novel = data.Integer("novelId", 0, kMostNovelId);
    return _context.database.Read([&](Sql& sql) {
        Json comments = Json::array();
        auto row =
            sql.Query("SELECT id, author, at, record, novel FROM comments WHERE novel = ? ORDER BY at, rowid", novel);
        while (row.executeStep()) {
            // Hidden comments come back empty and leave no gap in the list.
            if (auto comment = CommentAt(sql, row)) comments.push_back(std::move(*comment));
        }
        return comments;
    });
}

// Nothing for a comment that is gone, hidden or of another story.
Json Comments::One(const Fields& data) const {
    const int64_t novel = data.Integer("novelId", 0, kMostNovelId);
    const std::string id = data.Text("commentId");
    return _context.database.Read([&](Sql& sql) {
        auto row =
            sql.Query("SELECT id, author, at, record, novel FROM comments WHERE id = ? AND novel = ?", id, novel);
        // No such row and a hidden comment both give a null Json, so the caller cannot tell them
        // apart.
        return row.executeStep() ? CommentAt(sql, row).value_or(Json()) : Json();
    });
}

Json Comments::Post(const Fields& data) {
    const std::string player = CallerOf(data, _context.tickets, "userId");
    const int64_t novel = NovelInWrite(data);
    const std::string record = DumpJson(AuthorAndText(data)).toStdString();
    // Made outside the transaction, so that a second run of the work stores the same id as the
    // answer names. The id is "c" and 20 hexadecimal digits; replies start with "r", which keeps
    // the two apart in the marks table, where both are items.
    const std::string id = "c" + RandomHex(10);
    _context.database.Write(
        [&](Sql& sql) { sql.Run("INSERT INTO comments VALUES (?, ?, ?, ?, ?)", id, novel, player, Now(), record); });
    return {{"success", true}, {"novelId", std::to_string(novel)}, {"commentId", id}};
}

// A player whom the comment's author has blocked cannot reply to it.
Json Comments::Reply(const Fields& data) {
    const std::string player = CallerOf(data, _context.tickets, "userId");
    const int64_t novel = NovelInWrite(data);
    const std::string comment = data.Text("commentId");
    const std::string record = DumpJson(AuthorAndText(data)).toStdString();
    const std::string id = "r" + RandomHex(10);
    _context.database.Write([&](Sql& sql) {
        // The lookup, the block check and the insert share one transaction, so the comment cannot
        // be deleted in between and leave a reply without its comment.
        const std::string author = AuthorOf(sql, novel, comment);
        if (HasBlocked(sql, author, player)) {
            throw Refusal(status::kForbidden, "The comment's author has blocked this player.");
        }
        sql.Run("INSERT INTO replies VALUES (?, ?, ?, ?, ?)", id, comment, player, Now(), record);
    });
    return {{"success", true}, {"novelId", std::to_string(novel)}, {"commentId", comment}, {"replyId", id}};
}

// A like and a dislike of one player exclude each other: setting one takes the other away.
Json Comments::ToggleLike(const Fields& data) {
    const std::string player = CallerOf(data, _context.tickets, "userId");
    const int64_t novel = NovelInWrite(data);
    const std::string comment = data.Text("commentId");
    const char* kind = data.Flag("isLike") ? "like" : "dislike";
    const char* other = data.Flag("isLike") ? "dislike" : "like";
    return _context.database.Write([&](Sql& sql) {
        // Called only for its refusal when the story has no such comment; the author is not
        // needed.
        AuthorOf(sql, novel, comment);
        // The delete doubles as the test of whether the mark was set. A player with a dislike who
        // sends a like removes 0 likes, loses the dislike and gains the like, with active true;
        // sending it again removes the like, with active false.
        const bool removed =
            sql.Run("DELETE FROM comment_marks WHERE item = ? AND kind = ? AND player = ?", comment, kind, player) > 0;
        if (!removed) {
            sql.Run("DELETE FROM comment_marks WHERE item = ? AND kind = ? AND player = ?", comment, other, player);
            sql.Run("INSERT INTO comment_marks VALUES (?, ?, ?)", comment, kind, player);
        }
        return Json{{"success", true}, {"novelId", std::to_string(novel)}, {"active", !removed}};
    });
}

// A report counts once a player; one of the player's own writing counts not at all.
Json Comments::Report(const Fields& data, bool isReply) {
    const Target target = TargetOf(data, _context.tickets, isReply);
    _context.database.Write([&](Sql& sql) {
        // A report on one's own writing changes nothing, yet is answered with success like any
        // other.
        if (AuthorOf(sql, target) == target.player) return;
        // A repeated report meets the existing key and is ignored, so one player cannot hide an
        // item by reporting it again and again.
        sql.Run("INSERT OR IGNORE INTO comment_marks VALUES (?, 'report', ?)", target.item, target.player);
    });
    return {{"success", true}};
}

// Only by its author; a comment goes with its replies.
Json Comments::Delete(const Fields& data, bool isReply) {
    const Target target = TargetOf(data, _context.tickets, isReply);
    _context.database.Write([&](Sql& sql) {
        // Stands before any delete; the refusal leaves the work by an exception, which rolls the
        // transaction back.
        if (AuthorOf(sql, target) != target.player) throw Refusal(status::kForbidden, "Only its author deletes this.");
        if (!isReply) {
            // The marks of the replies go first, because their ids can only be found while the
            // reply rows still exist.
            auto replies = sql.Query("SELECT id FROM replies WHERE comment = ?", target.comment);
            while (replies.executeStep()) Forget(sql, replies.getColumn(0).getString());
            sql.Run("DELETE FROM replies WHERE comment = ?", target.comment);
            sql.Run("DELETE FROM comments WHERE id = ?", target.comment);
        } else {
            sql.Run("DELETE FROM replies WHERE id = ?", target.item);
        }
        // For a comment as for a reply, item is the id of what was just deleted, so one call
        // clears its likes, dislikes and reports.
        Forget(sql, target.item);
    });
    return {{"success", true}};
}

}  // namespace server
