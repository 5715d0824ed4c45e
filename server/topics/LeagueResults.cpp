/*
 * Turns final places in a league group into stored results and moves the players along the ladder.
 * SettleEndedWeeks finds the weeks not yet settled, ranks their groups and calls Finish for each
 * real player in a league the ladder still has. Finish writes the result as a JSON record beside a
 * seen flag, and Pending and MarkSeen later hand out that record. The order in which results are
 * inserted is the order in which players see them, so weeks have to be settled oldest first.
 */
#include "server/topics/LeagueResults.h"

#include "server/storage/Secrets.h"

namespace server {
namespace {

// What a promotion place needed: one more than the last promotion place had, since a tie goes to the one who got
// there first. Nothing where every place goes up, and where none does.
int64_t PromotionThreshold(const LeagueRules& rules, int index, const std::vector<LeagueMember>& members) {
    const int64_t last = rules.promotionCount;
    if (rules.IsHighest(index) || last <= 0 || std::ssize(members) < last) return 0;
    // The checks above make sure that this member exists. With 7 promotion places and a seventh
    // member at 120, the answer is 121.
    return members[size_t(last - 1)].xp + 1;
}

}  // namespace

Json LeagueResults::Finish(const std::string& player, const std::string& weekKey, const std::string& league,
                           int64_t place, const std::vector<LeagueMember>& members, int64_t weeklyXp) {
    const LeagueRules& rules = _tables.Moment().rules;
    // A league missing from the ladder counts as the lowest. The ladder itself has to hold at
    // least one league, or the next line has nothing to refer to.
    const int index = std::max(0, rules.IndexOf(league));
    const LeagueRules::League& played = rules.leagues[size_t(index)];
    const bool highest = rules.IsHighest(index);
    const bool promoted = !highest && place <= rules.promotionCount;
    const bool demoted = index > 0 && place >= FirstRelegatedPlace(rules, index);
    // Stays within the ladder, since the highest league never promotes and the lowest never
    // demotes. Should the promotion count reach into the relegated places, the two moves cancel
    // out and the player stays.
    const int next = index + (promoted ? 1 : 0) - (demoted ? 1 : 0);
    const bool first = place == 1;
    const int64_t diamonds = first                           ? played.rankOneDiamonds
                             : place <= rules.promotionCount ? played.rankTwoToSevenDiamonds
                                                             : 0;
    const std::string id = RandomHex(8);
    const Json result = {{"resultId", id},
                         {"weekKey", weekKey},
                         {"leagueId", played.id},
                         {"nextLeagueId", rules.leagues[size_t(next)].id},
                         {"rank", place},
                         {"weeklyXp", weeklyXp},
                         {"promotionXpThreshold", PromotionThreshold(rules, index, members)},
                         {"diamonds", diamonds},
                         {"frameId", first ? played.frameId : -1},
                         {"frameAlias", first ? played.frameAlias : std::string()},
                         {"avatarAlias", first ? played.avatarAlias : std::string()},
                         {"promoted", promoted},
                         {"demoted", demoted},
                         {"seen", false}};
    Sql& sql = _tables.sql();
    sql.Run("INSERT INTO league_results VALUES (?, ?, ?, ?, 0)", id, player, weekKey, DumpJson(result).toStdString());
    // The move follows from the league that was played, not from the one stored here, so when
    // several weeks are settled in a row the latest decides.
    sql.Run("UPDATE league_players SET league = ? WHERE player = ?", rules.leagues[size_t(next)].id, player);
    return result;
}

void LeagueResults::SettleEndedWeeks(const LeagueMoment& now) {
    Sql& sql = _tables.sql();
    std::vector<std::string> ended;
    // Keys are compared and sorted as they stand, so their order has to be the order of time. The
    // list is read to its end before the loop below adds to league_weeks_settled, which this query
    // reads.
    auto weeks = sql.Query(
        "SELECT DISTINCT week FROM league_entries WHERE week < ? AND week NOT IN (SELECT week FROM "
        "league_weeks_settled) ORDER BY week",
        now.week.key);
    while (weeks.executeStep()) ended.push_back(weeks.getColumn(0).getString());
    for (const std::string& key : ended) {
        const LeagueWeek week = LeagueWeek::FromKey(key, now.rules.weekStartHourUtc, now.dayLong);
        std::vector<std::pair<std::string, std::string>> groups;
        auto rows = sql.Query("SELECT DISTINCT league, grp FROM league_entries WHERE week = ?", key);
        while (rows.executeStep()) groups.emplace_back(rows.getColumn(0).getString(), rows.getColumn(1).getString());
        for (const auto& [league, group] : groups) {
            // A league that the ladder no longer has settles nobody; its players start again in the lowest.
            if (now.rules.IndexOf(league) < 0) continue;
            // Ranked as of the end of the week, not as of now.
            const std::vector<LeagueMember> members = _tables.Group(week, league, group, week.end);
            for (size_t place = 0; place < members.size(); ++place) {
                const LeagueMember& member = members[place];
                // Rivals get no result but keep their places: a player behind one rival finishes
                // second.
                if (_tables.IsRival(member.player)) continue;
                Finish(member.player, key, league, int64_t(place) + 1, members, member.xp);
            }
        }
        // Written after all groups are done, and also when a group was skipped, so the week is not
        // picked up again.
        sql.Run("INSERT INTO league_weeks_settled VALUES (?)", key);
    }
}

std::optional<Json> LeagueResults::Pending(const std::string& player) const {
    // Leaves the result unseen, so the same one comes back until MarkSeen is called.
    const auto record = _tables.sql().Text(
        "SELECT record FROM league_results WHERE player = ? AND seen = 0 ORDER BY rowid LIMIT 1", player);
    if (!record) return std::nullopt;
    return ParseJson(QByteArray::fromStdString(*record));
}

std::optional<Json> LeagueResults::MarkSeen(const std::string& player, const std::string& weekKey) {
    Sql& sql = _tables.sql();
    // Unseen rows sort first, oldest leading; among seen rows the negated rowid puts the newest
    // first. With rows 5 and 8 unseen, the calls answer 5, then 8, then 8 again.
    auto row = sql.Query(
        "SELECT id, record FROM league_results WHERE player = ? AND week = ? ORDER BY seen, "
        "CASE seen WHEN 0 THEN rowid ELSE -rowid END LIMIT 1",
        player, weekKey);
    if (!row.executeStep()) return std::nullopt;
    const std::string id = row.getColumn(0).getString();
    Json result = ParseJson(QByteArray::fromStdString(row.getColumn(1).getString()));
    result["seen"] = true;
    // The flag is kept twice, in the column that the queries use and in the record that is handed
    // out, so both change together.
    sql.Run("UPDATE league_results SET seen = 1, record = ? WHERE id = ?", DumpJson(result).toStdString(), id);
    return result;
}

}  // namespace server
