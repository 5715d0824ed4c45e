/*
 * Answers the league calls of players and supplies league columns for other lists. Each call goes
 * through Transact, which finds the caller, fixes one moment, settles ended weeks, keeps the
 * caller's look and then runs the call's own work, all with the same tables. StandingsNow does the
 * settling alone, and skips it when the shared, mutex-guarded _settledThrough shows that it has
 * been done for this week. StateOf and Board turn what the tables hold into the answers, so calls
 * that change something report the state after the change.
 */
#include "server/topics/Leagues.h"

#include <algorithm>

#include "server/topics/LeagueResults.h"
#include "server/topics/PlayerRow.h"
#include "server/topics/ProfileRecord.h"

namespace server {
namespace {

constexpr const char* kConfigurationName = "LeaderboardsConfiguration";
// Both the largest page that may be asked for and the page given when no limit is sent.
constexpr int64_t kMostPage = 100;
constexpr int64_t kTestCommandXp = 100;

// One call of a player, inside its piece of work.
struct LeagueCall {
    std::string player;
    // Empty when there is no standing for the player; they are then not eligible, and their level
    // and lifetime experience show as 0.
    std::optional<Experience::Standing> standing;
    // The tables and results are locals of Transact's piece of work, so a call must not be kept
    // beyond it.
    LeagueTables& tables;
    LeagueResults& results;
};

// Gives the configuration back beside its rules because CurrentRules hands it on whenever it
// builds rules from a remote value.
std::pair<Json, LeagueRules> BuiltInOf(const Json& configuration) {
    return {configuration, LeagueRules(configuration)};
}

// The look that a league call carries, checked before anything is kept.
Json LookOf(const Fields& data, const std::optional<Experience::Standing>& standing) {
    // An absent or empty username becomes an empty name; any other goes through Text with the byte
    // limit for names.
    const bool named = data.Has("username") && data.Any("username") != "";
    return {{"name", named ? data.Text("username", ProfileRecord::kMostNameBytes) : std::string()},
            {"avatarId", data.Has("avatarId") ? data.Integer("avatarId") : 0},
            {"frameId", data.Has("frameId") ? data.Integer("frameId") : 0},
            {"level", standing ? standing->level : 0}};
}

// Needs the leagues on, no opt-out, a known standing and a high enough level. The standing is
// tested before its level is read, and the minimum itself is enough: with a minimum of 5, level 5
// takes part and level 4 does not.
bool IsEligible(const LeagueCall& call) {
    const LeagueRules& rules = call.tables.Moment().rules;
    return rules.IsOn() && !call.tables.HasOptedOut(call.player) && call.standing &&
           call.standing->level >= rules.minPlayerLevel;
}

// Places count from 1, which leaves 0 to mean that the player is not among the members. The
// members must be ranked already.
int64_t PlaceIn(const std::vector<LeagueMember>& members, const std::string& player) {
    const auto found = std::ranges::find(members, player, &LeagueMember::player);
    return found == members.end() ? 0 : found - members.begin() + 1;
}

Json StateOf(const LeagueCall& call) {
    const LeagueTables& tables = call.tables;
    const LeagueMoment& now = tables.Moment();
    const bool optOut = tables.HasOptedOut(call.player);
    const auto entry = tables.EntryOf(now.week.key, call.player);
    // An opted out player is missing from the group's members, so the rank is 0 without reading
    // the group.
    const int64_t rank =
        entry && !optOut ? PlaceIn(tables.Group(now.week, entry->league, entry->group, now.at), call.player) : 0;
    Json state = {{"enabled", now.rules.IsOn()},
                  {"optOut", optOut},
                  {"eligible", IsEligible(call)},
                  {"weekKey", now.week.key},
                  {"periodEndUtc", FormatIsoDate(now.week.end)},
                  {"leagueId", tables.LeagueOf(call.player)},
                  {"groupId", entry ? entry->group : std::string()},
                  {"weeklyXp", entry ? entry->xp : 0},
                  {"lifetimeXp", call.standing ? call.standing->lifetimeXp : 0},
                  {"rank", rank}};
    // The key is present only while a result is pending, so a reader has to test for it.
    if (auto pending = call.results.Pending(call.player)) state["pendingResult"] = std::move(*pending);
    return state;
}

// The ranked members from `offset`, at most `limit` of them, and the viewer's own row wherever it is. Players whom the
// viewer has blocked, or who have blocked the viewer, are left out, and the places of the others stay.
Json Board(const LeagueTables& tables, const std::string& viewer, const std::vector<LeagueMember>& ranked, Json board,
           size_t offset = 0, size_t limit = SIZE_MAX) {
    board["weekKey"] = tables.Moment().week.key;
    board["periodEndUtc"] = FormatIsoDate(tables.Moment().week.end);
    // Counts all ranked members, including those outside the page and those hidden by a block, so
    // it can exceed the rows that a viewer can page through.
    board["totalPlayers"] = ranked.size();
    board["entries"] = Json::array();
    for (size_t index = 0; index < ranked.size(); ++index) {
        const LeagueMember& member = ranked[index];
        const bool own = member.player == viewer;
        // Written as a subtraction because offset + limit would wrap around with the default limit
        // of SIZE_MAX. The subtraction itself cannot wrap, as index >= offset is tested first.
        // Offset 20 and limit 10 show the indexes 20 to 29.
        const bool shown = index >= offset && index - offset < limit;
        // The page is tested before the block, so the database is asked only about rows that would
        // be shown. A blocked member still uses up an index, so a page can hold fewer rows than
        // its limit.
        if ((!own && !shown) || AreBlocked(tables.sql(), viewer, member.player)) continue;
        Json row = tables.Row(member.player);
        // The place comes from the position in the full ranking: if the second member is hidden,
        // the rows read 1, 3, 4.
        row.update({{"leagueId", tables.LeagueOf(member.player)}, {"xp", member.xp}, {"rank", index + 1}});
        // Copied here before the move below empties the row; the viewer's own row can appear in
        // both places.
        if (own) board["playerEntry"] = row;
        if (shown) board["entries"].push_back(std::move(row));
    }
    return board;
}

}  // namespace

Leagues::Leagues(Context& context, const RemoteConfig& remoteConfig, const Experience& experience,
                 const std::vector<SamplePlayer>& samplePlayers)
    : _context(context), _remoteConfig(remoteConfig), _experience(experience), _rivals(samplePlayers) {
    // Without usable content the fallback is an empty configuration with default rules, so the two
    // members always come as a pair.
    std::tie(_builtInConfiguration, _builtInRules) =
        context.ReadContent(QString("Configs/") + kConfigurationName, BuiltInOf, {Json::object(), LeagueRules()});
    const std::string key = Fields(_builtInConfiguration).TextOrEmpty("RemoteVariableID");
    // The configuration can name its own remote variable; without such a name its file name serves
    // as the key.
    _remoteKey = key.empty() ? kConfigurationName : key;
    context.database.Define(LeagueTables::kSchema);
    const auto add = [&](const char* name, Json (Leagues::*function)(const Fields&)) {
        // The registered functions hold a pointer to this object, so it must stay in place for as
        // long as they can be called.
        context.functions.Add(name, std::bind_front(function, this));
    };
    add("getLeaderboardStateV3", &Leagues::State);
    add("getWeeklyLeaderboard", &Leagues::Weekly);
    add("getAllTimeLeaderboardV3", &Leagues::AllTime);
    add("getFriendsLeaderboardV3", &Leagues::Friends);
    add("addLeaderboardXpV3", &Leagues::AddXp);
    add("markLeaderboardResultSeen", &Leagues::MarkSeen);
    add("setLeaderboardOptOut", &Leagues::SetOptOut);
    add("leaderboardTestCommandV3", &Leagues::TestCommand);
}

// Reads the clock once and derives the week from that reading, so the moment always lies within
// the week that goes with it. Taking the two separately could put them on different sides of a
// week's end.
LeagueMoment Leagues::Now() const {
    LeagueRules rules = CurrentRules();
    const auto at = _context.options.clock();
    const bool dayLong = _context.options.debugMode;
    const LeagueWeek week = LeagueWeek::Of(at, rules.weekStartHourUtc, dayLong);
    // The rules are moved out here, so the week, which needs their start hour, has to be worked
    // out before.
    return {std::move(rules), week, at, dayLong};
}

// The game replaces its configuration with the remote value when there is a usable one; so does this.
LeagueRules Leagues::CurrentRules() const {
    const std::string remote = _remoteConfig.Entries().value(_remoteKey, "");
    if (remote.empty()) return _builtInRules;
    try {
        // A remote value that fails to parse or to make valid rules with a runtime_error falls
        // back to the built-in rules instead of failing the player's call.
        return LeagueRules(ParseJson(QByteArray::fromStdString(remote)), _builtInConfiguration);
    } catch (const std::runtime_error&) {
        return _builtInRules;
    }
}

void Leagues::NoteSettled(const std::string& weekKey) {
    const std::lock_guard lock(_settledMutex);
    // Keys are "yyyy-MM-dd", so comparing them as text compares their dates. Taking the larger
    // keeps a slow call that began in the week of 2024-05-06 from setting back the mark of one
    // that settled for 2024-05-13.
    _settledThrough = std::max(_settledThrough, weekKey);
}

Leagues::Standings Leagues::StandingsNow() {
    LeagueMoment now = Now();
    bool settled = false;
    {
        const std::lock_guard lock(_settledMutex);
        // The mark starts empty and sorts before any key, so the first call after a start always
        // settles.
        settled = _settledThrough >= now.week.key;
    }
    if (!settled) {
        // The lock is no longer held here, so two calls may both arrive and settle. Transact
        // likewise settles on each call without looking at the mark.
        _context.database.Write([&](Sql& sql) {
            LeagueTables tables(sql, _rivals, now);
            LeagueResults(tables).SettleEndedWeeks(now);
        });
        // Noted only after the write has returned: if it throws, the mark stays and the next call
        // tries again.
        NoteSettled(now.week.key);
    }
    // Moves the moment into the result, so its week key must have been used before this. The
    // result also refers to the rivals of this object and must not outlive it.
    return Standings(_rivals, std::move(now));
}

// Expects the player's id in the row already. An opted out player gets an empty league and 0,
// whatever their entry holds.
void Leagues::Standings::AddTo(Sql& sql, Json& row) const {
    const LeagueTables tables(sql, _rivals, _now);
    const std::string player = row["id"];
    const bool shown = !tables.HasOptedOut(player);
    row["leagueId"] = shown ? tables.LeagueOf(player) : std::string();
    row["weeklyXp"] = shown ? tables.ThisWeek(player).xp : 0;
}

// The caller, their standing and the look are read before the write begins, so a call refused on
// these grounds changes nothing. The work then gets references to locals of the write and may
// return an answer, but must not keep them.
template <typename Work>
Json Leagues::Transact(const Fields& data, Work work) {
    const std::string player = CallerOf(data, _context.tickets);
    const auto standing = _experience.StandingOf(player);
    const Json look = LookOf(data, standing);
    const LeagueMoment now = Now();
    Json answer = _context.database.Write([&](Sql& sql) {
        LeagueTables tables(sql, _rivals, now);
        LeagueResults results(tables);
        // Comes before the work because settling can move the caller to another league, which the
        // work then has to see.
        results.SettleEndedWeeks(now);
        // Also makes the caller's row when they have none, which SetOptOut relies on.
        tables.KeepLook(player, look);
        LeagueCall call{player, standing, tables, results};
        return work(call);
    });
    NoteSettled(now.week.key);
    return answer;
}

Json Leagues::State(const Fields& data) {
    return Transact(data, [](LeagueCall& call) { return StateOf(call); });
}

// A player who has not taken part this week sees the group that they would join.
Json Leagues::Weekly(const Fields& data) {
    return Transact(data, [](LeagueCall& call) {
        const LeagueTables& tables = call.tables;
        const LeagueMoment& now = tables.Moment();
        const auto entry = tables.EntryOf(now.week.key, call.player);
        // The entry's league goes first, since its group was chosen for that league and the two
        // must fit together.
        const std::string league = entry ? entry->league : tables.LeagueOf(call.player);
        // Three cases: the group of the player's entry, no group when there is no ladder, or else
        // the first with room. In the last case the player is not yet a member, so the board has
        // no playerEntry.
        const std::string group = entry ? entry->group : league.empty() ? std::string() : tables.OpenGroup(league);
        const auto members =
            group.empty() ? std::vector<LeagueMember>() : tables.Group(now.week, league, group, now.at);
        return Board(tables, call.player, members, {{"leagueId", league}, {"groupId", group}});
    });
}

// Everyone's league experience of all weeks, this one's so far included.
Json Leagues::AllTime(const Fields& data) {
    const int64_t limit = data.Has("limit") ? data.Integer("limit", 1, kMostPage) : kMostPage;
    const int64_t offset = data.Has("offset") ? data.Integer("offset") : 0;
    return Transact(data, [&](LeagueCall& call) {
        const LeagueTables& tables = call.tables;
        std::vector<LeagueMember> members;
        for (const Rivals::Rival& rival : _rivals.All()) {
            const LeagueMember week = tables.ThisWeek(rival.id);
            // A rival's fixed sum does not contain the running week, so it is added here: 5000 and
            // 120 this week give 5120. A player's stored sum already contains it, as Gain raises
            // both together.
            members.push_back({rival.id, rival.allTimeXp + week.xp, week.reachedAtMs});
        }
        // Players without any league experience are left out, while rivals are listed even at 0.
        auto rows = tables.sql().Query(
            "SELECT player, all_time_xp, all_time_at FROM league_players WHERE all_time_xp > 0 AND opt_out = 0");
        while (rows.executeStep()) {
            members.push_back(
                {rows.getColumn(0).getString(), rows.getColumn(1).getInt64(), rows.getColumn(2).getInt64()});
        }
        RankMembers(members);
        return Board(tables, call.player, members, {{"leagueId", tables.LeagueOf(call.player)}, {"groupId", ""}},
                     size_t(offset), size_t(limit));
    });
}

// The player and those who follow them and whom they follow, by this week's league experience.
Json Leagues::Friends(const Fields& data) {
    return Transact(data, [](LeagueCall& call) {
        const LeagueTables& tables = call.tables;
        // The caller is always listed, even at 0 or when opted out; the opt-out is tested for
        // friends only.
        std::vector<LeagueMember> members{tables.ThisWeek(call.player)};
        // The self-join keeps a followed player only if the opposite row exists too, so a follow
        // in one direction is not enough.
        auto friends = tables.sql().Query(
            "SELECT f.followed FROM follows f JOIN follows b ON b.follower = f.followed AND b.followed = f.follower "
            "WHERE f.follower = ?",
            call.player);
        while (friends.executeStep()) {
            const std::string player = friends.getColumn(0).getString();
            if (!tables.HasOptedOut(player)) members.push_back(tables.ThisWeek(player));
        }
        RankMembers(members);
        return Board(tables, call.player, members, {{"leagueId", tables.LeagueOf(call.player)}, {"groupId", ""}});
    });
}

// An event counts once; an episode's replay once a week. Each answer carries the state after it.
Json Leagues::AddXp(const Fields& data) {
    const std::string type = data.Text("eventType");
    const std::string id = data.Text("eventId");
    return Transact(data, [&](LeagueCall& call) {
        const LeagueMoment& now = call.tables.Moment();
        Sql& sql = call.tables.sql();
        // Builds the state when it is called, not when it is defined, so the last answer below
        // already contains the gain.
        const auto answer = [&](bool success, int64_t added, const char* reason) {
            return Json{{"success", success},
                        {"skipped", added == 0},
                        {"addedXp", added},
                        {"reason", reason},
                        {"state", StateOf(call)}};
        };
        if (!IsEligible(call)) return answer(false, 0, "The player does not take part in the leagues.");
        const LeagueRules::XpRule* rule = now.rules.RuleFor(type);
        if (!rule) return answer(true, 0, "This event earns no league experience.");
        // The type is part of the key, so one id can count under two types. A replay also carries
        // the week, as in "EpisodeReplayed:12:2024-05-06", and so becomes a new event when the
        // next week starts.
        const std::string event = type + ":" + id + (type == "EpisodeReplayed" ? ":" + now.week.key : "");
        if (sql.Integer("SELECT 1 FROM league_events WHERE player = ? AND event = ?", call.player, event)) {
            // A repeat is a success with nothing added, so a client that sends an event again
            // after a lost answer gets the present state and no second gain.
            return answer(true, 0, "This event has been counted before.");
        }
        const int64_t counted =
            sql.Integer("SELECT COUNT(*) FROM league_events WHERE player = ? AND week = ? AND type = ?", call.player,
                        now.week.key, type)
                .value_or(0);
        // A limit of 0 or less means none. With a limit of 3, the first three events count and the
        // fourth finds counted at 3 and is skipped.
        if (rule->weeklyLimit > 0 && counted >= rule->weeklyLimit) {
            return answer(true, 0, "This week's events of this kind have all been counted.");
        }
        // Recorded only once it is sure to count, so an event turned away by the limit leaves no
        // trace and can still count in a later week.
        sql.Run("INSERT INTO league_events VALUES (?, ?, ?, ?)", call.player, event, now.week.key, type);
        call.tables.Gain(call.player, rule->xp);
        return answer(true, rule->xp, "");
    });
}

Json Leagues::MarkSeen(const Fields& data) {
    const std::string week = data.Text("weekKey");
    return Transact(data, [&](LeagueCall& call) {
        auto result = call.results.MarkSeen(call.player, week);
        if (!result) throw Refusal(status::kNotFound, "The player has no result of that week.");
        return *result;
    });
}

Json Leagues::SetOptOut(const Fields& data) {
    data.Any("optOut");
    const bool optOut = data.Flag("optOut");
    return Transact(data, [&](LeagueCall& call) {
        // Transact has made the player's row, so the update finds it. The week's entry is not
        // touched, so the experience is there again after opting back in.
        call.tables.sql().Run("UPDATE league_players SET opt_out = ? WHERE player = ?", int(optOut), call.player);
        return Json{{"success", true}, {"optOut", optOut}};
    });
}

// Only where the backend runs the rules of a debug build. "addXp" adds experience; the others end the player's own
// week at once, with their present place ("finishPeriod"), the first ("promote") or the first that goes down
// ("demote"), and the player goes on this week in the league that the result gives.
Json Leagues::TestCommand(const Fields& data) {
    const std::string command = data.Text("command");
    const bool finishes = command == "finishPeriod" || command == "promote" || command == "demote";
    // Unknown commands are refused before the caller is looked up or anything is written.
    if (command != "addXp" && !finishes) RefuseField("command", "addXp, promote, demote or finishPeriod");
    CallerOf(data, _context.tickets);  // a stranger learns nothing of the backend's rules
    if (!_context.options.debugMode) throw Refusal(status::kForbidden, "This backend runs no test commands.");
    return Transact(data, [&](LeagueCall& call) {
        LeagueTables& tables = call.tables;
        const LeagueMoment& now = tables.Moment();
        Json answer = {{"success", now.rules.IsOn()}, {"command", command}};
        if (!now.rules.IsOn()) return answer;
        // Goes straight to Gain, past eligibility, the experience rules and the record of events,
        // so it can be repeated at will.
        if (command == "addXp") tables.Gain(call.player, kTestCommandXp);
        const auto entry = tables.EntryOf(now.week.key, call.player);
        const std::string league = tables.LeagueOf(call.player);
        const auto members = entry ? tables.Group(now.week, league, entry->group, now.at) : std::vector<LeagueMember>();
        const int64_t firstDown = LeagueResults::FirstRelegatedPlace(now.rules, now.rules.IndexOf(league));
        // "promote" and "demote" set a place without needing an entry, while "finishPeriod" needs
        // the player among the ranked members and gives 0 otherwise, for instance after an
        // opt-out.
        const int64_t place = command == "promote"  ? 1
                              : command == "demote" ? firstDown
                                                    : PlaceIn(members, call.player);
        // Without a place this week there is nothing to finish.
        answer["success"] = !finishes || place > 0;
        if (finishes && place > 0) {
            answer["result"] =
                call.results.Finish(call.player, now.week.key, league, place, members, entry ? entry->xp : 0);
            // With the entry gone, the next gain in this same week makes a new one, in a group of
            // the league the player has by then. It must follow Finish, which is given the old
            // entry's experience.
            tables.sql().Run("DELETE FROM league_entries WHERE week = ? AND player = ?", now.week.key, call.player);
        }
        // The entry has been deleted by now if the week was finished, so the state then shows no
        // group, no weekly experience and rank 0.
        answer["state"] = StateOf(call);
        return answer;
    });
}

}  // namespace server
