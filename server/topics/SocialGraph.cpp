#include "server/topics/SocialGraph.h"

#include <algorithm>

#include "server/topics/PlayerRow.h"

namespace server {
namespace {

// The rows of those in `statement`'s one column, newest follow first; players without a profile have no row.
Json Rows(Sql& sql, const char* statement, const std::string& caller, const Leagues::Standings& standings) {
    Json players = Json::array();
    auto ids = sql.Query(statement, caller);
    while (ids.executeStep()) {
        auto row = PlayerRow(sql, caller, ids.getColumn(0).getString());
        if (!row) continue;
        standings.AddTo(sql, *row);
        players.push_back(std::move(*row));
    }
    return Json{{"players", std::move(players)}};
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Characters as the game counts them, in UTF-16 units: one for each character, two for one beyond the first 65,536
// (an emoji, for one), whose UTF-8 form starts with a byte of 0xF0 or more.
size_t Characters(const std::string& utf8) {
    size_t units = 0;
    for (const char byte : utf8) {
        if ((byte & 0xC0) != 0x80) units += (byte & 0xF8) == 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

SocialGraph::SocialGraph(Context& context, const std::vector<SamplePlayer>& samplePlayers, Leagues& leagues)
    : _context(context), _leagues(leagues) {
    for (const SamplePlayer& player : samplePlayers) {
        if (player.followsBack) _followingBack.push_back(player.id);
    }
    context.database.Define(R"(
        CREATE TABLE IF NOT EXISTS player_reports (
            reporter TEXT NOT NULL, target TEXT NOT NULL, reason TEXT NOT NULL, at INTEGER NOT NULL,
            PRIMARY KEY (reporter, target)))");
    context.functions.Add("getFollowersV3", std::bind_front(&SocialGraph::Followers, this));
    context.functions.Add("getFollowingV3", std::bind_front(&SocialGraph::Following, this));
    context.functions.Add("setFollowingV3", std::bind_front(&SocialGraph::SetFollowing, this));
    context.functions.Add("blockPlayer", std::bind_front(&SocialGraph::Block, this));
    context.functions.Add("reportPlayer", std::bind_front(&SocialGraph::Report, this));
}

Json SocialGraph::Followers(const Fields& data) const {
    const std::string caller = CallerOf(data, _context.tickets);
    const Leagues::Standings standings = _leagues.StandingsNow();
    return _context.database.Read([&](Sql& sql) {
        return Rows(sql, "SELECT follower FROM follows WHERE followed = ? ORDER BY since DESC, follower", caller,
                    standings);
    });
}

Json SocialGraph::Following(const Fields& data) const {
    const std::string caller = CallerOf(data, _context.tickets);
    const Leagues::Standings standings = _leagues.StandingsNow();
    return _context.database.Read([&](Sql& sql) {
        return Rows(sql, "SELECT followed FROM follows WHERE follower = ? ORDER BY since DESC, followed", caller,
                    standings);
    });
}

// A follow needs a target with a profile, other than the caller, with no block between them: else `success` is
// false. An unfollow always succeeds, so that a row of a player who is gone can be cleared.
Json SocialGraph::SetFollowing(const Fields& data) {
    const std::string caller = CallerOf(data, _context.tickets);
    const std::string target = data.Text("targetPlayerId");
    const bool follow = data.Flag("follow");
    return _context.database.Write([&](Sql& sql) {
        bool success = true;
        bool changed = false;
        if (!follow) {
            changed = sql.Run("DELETE FROM follows WHERE follower = ? AND followed = ?", caller, target) > 0;
        } else if (caller == target || AreBlocked(sql, caller, target) || !PlayerRow(sql, caller, target)) {
            success = false;
        } else {
            const int64_t now = UnixMillis(_context.options.clock);
            changed = sql.Run("INSERT OR IGNORE INTO follows VALUES (?, ?, ?)", caller, target, now) > 0;
            if (changed && std::ranges::count(_followingBack, target) > 0 && PlayerRow(sql, target, caller)) {
                sql.Run("INSERT OR IGNORE INTO follows VALUES (?, ?, ?)", target, caller, now);
            }
        }
        return Json{{"success", success},
                    {"changed", changed},
                    {"isFollowing", Follows(sql, caller, target)},
                    {"followersCount", FollowersCount(sql, target)},
                    {"followingCount", FollowingCount(sql, caller)}};
    });
}

// Oneself is not blocked; a second block of the same player changes nothing.
Json SocialGraph::Block(const Fields& data) {
    const std::string caller = CallerOf(data, _context.tickets);
    const std::string target = data.Text("targetPlayerId");
    if (caller == target) return {{"success", false}, {"changed", false}};
    return _context.database.Write([&](Sql& sql) {
        const bool changed = sql.Run("INSERT OR IGNORE INTO blocks VALUES (?, ?, ?)", caller, target,
                                     UnixMillis(_context.options.clock)) > 0;
        sql.Run("DELETE FROM follows WHERE (follower = ? AND followed = ?) OR (follower = ? AND followed = ?)", caller,
                target, target, caller);
        return Json{{"success", true}, {"changed", changed}};
    });
}

// A reason of at least ten characters once trimmed, about a player with a profile other than the caller.
Json SocialGraph::Report(const Fields& data) {
    const std::string caller = CallerOf(data, _context.tickets);
    const std::string target = data.Text("targetPlayerId");
    const std::string reason = Trimmed(data.Text("reason", kMostReasonBytes));
    if (Characters(reason) < kLeastReasonLength) RefuseField("reason", "at least ten characters");
    if (caller == target) RefuseField("targetPlayerId", "another player");
    _context.database.Write([&](Sql& sql) {
        if (!PlayerRow(sql, caller, target)) throw Refusal(status::kNotFound, "This player has no public profile.");
        sql.Run("INSERT OR REPLACE INTO player_reports VALUES (?, ?, ?, ?)", caller, target, reason,
                UnixMillis(_context.options.clock));
    });
    return {{"success", true}};
}

}  // namespace server
