/*
 * Keeps the weekly league competition in SQL tables and merges it with the sample rivals, who have
 * no rows here and whose experience is worked out from the clock. Gain is the path by which
 * experience comes in: it enrols the player, puts them in a group for the week and adds to both
 * the weekly and the all-time sum. Group reads a group back, rivals and players ranked together,
 * and OpenGroup uses that same reading to find room. All of it works from the one moment given at
 * construction, so the answers within one piece of work agree on the week.
 */
#include "server/topics/LeagueTables.h"

#include <algorithm>

#include "server/http/WallClock.h"

namespace server {
// The primary keys carry rules: a player has one entry, and so one group, in a week, and an event
// is stored once for a player. The week and type of an event are kept beside it so that a weekly
// limit can be counted.
const char* const LeagueTables::kSchema = R"(
    CREATE TABLE IF NOT EXISTS league_players (
        player TEXT PRIMARY KEY, league TEXT NOT NULL, opt_out INTEGER NOT NULL DEFAULT 0,
        all_time_xp INTEGER NOT NULL DEFAULT 0, all_time_at INTEGER NOT NULL DEFAULT 0,
        name TEXT NOT NULL DEFAULT '', avatar INTEGER NOT NULL DEFAULT 0, frame INTEGER NOT NULL DEFAULT 0,
        level INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS league_entries (
        week TEXT NOT NULL, player TEXT NOT NULL, league TEXT NOT NULL, grp TEXT NOT NULL, xp INTEGER NOT NULL,
        reached_at INTEGER NOT NULL, PRIMARY KEY (week, player));
    CREATE INDEX IF NOT EXISTS league_entries_by_group ON league_entries (week, grp);
    CREATE TABLE IF NOT EXISTS league_events (
        player TEXT NOT NULL, event TEXT NOT NULL, week TEXT NOT NULL, type TEXT NOT NULL,
        PRIMARY KEY (player, event));
    CREATE TABLE IF NOT EXISTS league_results (
        id TEXT PRIMARY KEY, player TEXT NOT NULL, week TEXT NOT NULL, record TEXT NOT NULL, seen INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS league_results_by_player ON league_results (player, seen);
    CREATE TABLE IF NOT EXISTS league_weeks_settled (week TEXT PRIMARY KEY))";

void RankMembers(std::vector<LeagueMember>& members) {
    std::ranges::sort(members, [](const LeagueMember& one, const LeagueMember& other) {
        // The two xp values are swapped between the sides, which sorts them downwards while time
        // and id sort upwards. With 300 xp at 9000, 50 at 1000 and 50 at 2000, the order is just
        // that.
        return std::tie(other.xp, one.reachedAtMs, one.player) < std::tie(one.xp, other.reachedAtMs, other.player);
    });
}

std::string LeagueTables::GroupId(const std::string& league, const std::string& weekKey, int number) {
    return league + "-" + weekKey + "-" + std::to_string(number);
}

std::string LeagueTables::LeagueOf(const std::string& player) const {
    const LeagueRules& rules = _now.rules;
    if (rules.leagues.empty()) return {};
    // Rivals are looked up first, so a row stored under the same id cannot change a rival's
    // league.
    if (const Rivals::Rival* rival = _rivals.Find(player)) return rival->league;
    const auto stored = _sql.Text("SELECT league FROM league_players WHERE player = ?", player);
    // A stored league that the present rules no longer list counts as the lowest one, so a change
    // of configuration cannot leave a player outside the ladder.
    return stored && rules.IndexOf(*stored) >= 0 ? *stored : rules.Lowest().id;
}

bool LeagueTables::HasOptedOut(const std::string& player) const {
    // A player without a row has not opted out.
    return _sql.Integer("SELECT opt_out FROM league_players WHERE player = ?", player).value_or(0) != 0;
}

std::optional<LeagueTables::Entry> LeagueTables::EntryOf(const std::string& weekKey, const std::string& player) const {
    auto row = _sql.Query("SELECT league, grp, xp FROM league_entries WHERE week = ? AND player = ?", weekKey, player);
    if (!row.executeStep()) return std::nullopt;
    return Entry{row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getInt64()};
}

std::vector<LeagueMember> LeagueTables::Group(const LeagueWeek& week, const std::string& league,
                                              const std::string& group, LeagueWeek::Time at) const {
    std::vector<LeagueMember> members;
    // Rivals belong to the group numbered 1 only; later groups hold players alone.
    if (group == GroupId(league, week.key, 1)) {
        for (const Rivals::Rival& rival : _rivals.All()) {
            if (rival.league != league) continue;
            const Rivals::Progress progress = Rivals::ProgressOf(rival, week, at);
            members.push_back({rival.id, progress.xp, progress.reachedAtMs});
        }
    }
    // The join drops opted out players on reading. Their entry stays in the table, so opting in
    // again in the same week brings them back with their experience.
    auto rows = _sql.Query(
        "SELECT e.player, e.xp, e.reached_at FROM league_entries e JOIN league_players p ON p.player = e.player "
        "WHERE e.week = ? AND e.grp = ? AND p.opt_out = 0",
        week.key, group);
    while (rows.executeStep()) {
        members.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getInt64(), rows.getColumn(2).getInt64()});
    }
    RankMembers(members);
    return members;
}

std::string LeagueTables::OpenGroup(const std::string& league) const {
    // The loop ends because a number that nobody has been given yields an empty group, and 0 is
    // below the capacity. If group 1 has 40 members and group 2 has 12, the answer is group 2.
    for (int number = 1;; ++number) {
        const std::string group = GroupId(league, _now.week.key, number);
        if (std::ssize(Group(_now.week, league, group, _now.at)) < kGroupCapacity) return group;
    }
}

LeagueMember LeagueTables::ThisWeek(const std::string& player) const {
    if (const Rivals::Rival* rival = _rivals.Find(player)) {
        const Rivals::Progress progress = Rivals::ProgressOf(*rival, _now.week, _now.at);
        return {player, progress.xp, progress.reachedAtMs};
    }
    auto row =
        _sql.Query("SELECT xp, reached_at FROM league_entries WHERE week = ? AND player = ?", _now.week.key, player);
    // Without an entry the time is the end of the week, which ranks the player behind those who
    // reached 0 earlier.
    if (!row.executeStep()) return {player, 0, UnixMillis(_now.week.end)};
    return {player, row.getColumn(0).getInt64(), row.getColumn(1).getInt64()};
}

Json LeagueTables::Row(const std::string& player) const {
    auto profile = _sql.Query("SELECT private, record FROM public_profiles WHERE player = ?", player);
    if (profile.executeStep()) {
        const Json record = ParseJson(QByteArray::fromStdString(profile.getColumn(1).getString()));
        return {{"playerId", player},
                {"username", record["name"]},
                {"avatarId", record["avatarId"]},
                {"frameId", record["frameId"]},
                {"isPrivate", profile.getColumn(0).getInt() != 0},
                {"playerLevel", record["level"]}};
    }
    auto look = _sql.Query("SELECT name, avatar, frame, level FROM league_players WHERE player = ?", player);
    // The columns may be read only if a row was found, so each field below falls back to an empty
    // or zero value.
    const bool known = look.executeStep();
    return {{"playerId", player},
            {"username", known ? look.getColumn(0).getString() : std::string()},
            {"avatarId", known ? look.getColumn(1).getInt64() : 0},
            {"frameId", known ? look.getColumn(2).getInt64() : 0},
            {"isPrivate", false},
            {"playerLevel", known ? look.getColumn(3).getInt64() : 0}};
}

void LeagueTables::Enrol(const std::string& player) {
    // An existing row is left as it is, so this can be called again without resetting a league or
    // an opt-out.
    _sql.Run("INSERT OR IGNORE INTO league_players (player, league) VALUES (?, ?)", player, LeagueOf(player));
}

void LeagueTables::KeepLook(const std::string& player, const Json& look) {
    // The row has to exist first, as the UPDATE would otherwise match nothing and lose the look.
    Enrol(player);
    _sql.Run("UPDATE league_players SET name = ?, avatar = ?, frame = ?, level = ? WHERE player = ?",
             look["name"].get<std::string>(), look["avatarId"].get<int64_t>(), look["frameId"].get<int64_t>(),
             look["level"].get<int64_t>(), player);
}

void LeagueTables::Gain(const std::string& player, int64_t xp) {
    const int64_t at = UnixMillis(_now.at);
    // Group joins entries to league_players, so an entry whose player had no row there would never
    // be listed.
    Enrol(player);
    if (!EntryOf(_now.week.key, player)) {
        const std::string league = LeagueOf(player);
        // The entry starts at 0 and the update below adds the experience, so a first gain and a
        // later one pass through the same cap.
        _sql.Run("INSERT INTO league_entries VALUES (?, ?, ?, ?, 0, ?)", _now.week.key, player, league,
                 OpenGroup(league), at);
    }
    // The sum stops at INT32_MAX: 2147483600 plus 100 is stored as 2147483647. The time moves with
    // each gain, so it tells when the present sum was reached.
    _sql.Run("UPDATE league_entries SET xp = MIN(xp + ?, ?), reached_at = ? WHERE week = ? AND player = ?", xp,
             int64_t{INT32_MAX}, at, _now.week.key, player);
    _sql.Run("UPDATE league_players SET all_time_xp = MIN(all_time_xp + ?, ?), all_time_at = ? WHERE player = ?", xp,
             int64_t{INT32_MAX}, at, player);
}

}  // namespace server
