/*
 * Keeps one experience total per player in the database and answers two server functions, one that
 * reports the total and one that adds to it. Both identify the caller first and then fetch the
 * total through LifetimeXp, which creates a missing row, so the steps after it can count on one.
 * Levels are not stored: they are worked out from the total by the rules in force at the call,
 * which come from the remote configuration or else from the built-in one read at construction.
 */
#include "server/topics/Experience.h"

#include <algorithm>

namespace server {
namespace {

constexpr int64_t kMaxLifetimeXp = INT32_MAX;
constexpr const char* kConfigurationName = "PlayerProfileConfiguration";

// A player the backend has not met starts from what the device reports.
int64_t LifetimeXp(Sql& sql, const std::string& player, const Fields& data) {
    // A negative report counts as 0. The insert is ignored once the player has a row, so later
    // reports change nothing: after a first call with 500, a second with 900 still gets the stored
    // total. Since it may insert, it has to run inside a Write.
    const int64_t reported = std::max<int64_t>(0, data.Integer("clientLifetimeXp", INT32_MIN));
    sql.Run("INSERT OR IGNORE INTO experience VALUES (?, ?)", player, reported);
    return sql.Integer("SELECT xp FROM experience WHERE player = ?", player).value();
}

// The name under which the remote configuration may hold a replacement, and the rules.
std::pair<std::string, ExperienceRules> BuiltInOf(const Json& configuration) {
    const std::string key = Fields(configuration).TextOrEmpty("RemoteVariableID");
    return {key.empty() ? kConfigurationName : key, ExperienceRules(configuration)};
}

Json Totals(const ExperienceRules& rules, int64_t before, int64_t added) {
    return {{"success", true},
            {"authoritative", true},
            {"addedXp", added},
            {"lifetimeXpBefore", before},
            {"lifetimeXpAfter", before + added},
            {"playerLevelBefore", rules.LevelOf(before)},
            {"playerLevelAfter", rules.LevelOf(before + added)}};
}

}  // namespace

Experience::Experience(Context& context, const RemoteConfig& remoteConfig)
    : _context(context), _remoteConfig(remoteConfig) {
    std::tie(_remoteKey, _builtInRules) =
        context.ReadContent(QString("Configs/") + kConfigurationName, BuiltInOf, {kConfigurationName, {}});
    context.database.Define(R"(
        CREATE TABLE IF NOT EXISTS experience (player TEXT PRIMARY KEY, xp INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS experience_events (
            player TEXT NOT NULL, event TEXT NOT NULL, PRIMARY KEY (player, event)))");
    // The bound functions hold this object's address, so it has to stay in place for as long as
    // they can be called.
    context.functions.Add("getPlayerExperienceV3", std::bind_front(&Experience::Get, this));
    context.functions.Add("grantPlayerExperienceV3", std::bind_front(&Experience::Grant, this));
}

Json Experience::Get(const Fields& data) {
    const std::string player = CallerOf(data, _context.tickets);
    // A Write although the caller only asks, since LifetimeXp may insert a row.
    const int64_t xp = _context.database.Write([&](Sql& sql) { return LifetimeXp(sql, player, data); });
    return Totals(CurrentRules(), xp, 0);
}

Json Experience::Grant(const Fields& data) {
    const std::string player = CallerOf(data, _context.tickets);
    const std::string eventType = data.Text("eventType");
    const std::string eventId = data.Text("eventId");
    const int64_t requested = data.Integer("requestedXp", INT32_MIN);

    // Taken once, so that the reward and both levels in the answer follow the same rules.
    const ExperienceRules rules = CurrentRules();
    const bool isAllowedDebugGrant = eventType == "DebugGrant" && _context.options.debugMode;
    // A debug grant has no configured amount, so the request is its own limit. Outside debug mode
    // the type is looked up like any other.
    const auto reward = isAllowedDebugGrant ? requested : rules.RewardFor(eventType);
    const bool refused = !reward || requested <= 0;

    return _context.database.Write([&](Sql& sql) {
        const int64_t before = LifetimeXp(sql, player, data);
        // The refusal is tested first, so a refused grant does not use up its event id. An insert
        // that changes no row means this player already has the event.
        const bool duplicate =
            !refused && sql.Run("INSERT OR IGNORE INTO experience_events VALUES (?, ?)", player, eventId) == 0;
        // The smallest of the three wins: a request for 50 on an event worth 40 adds 40, or only
        // 10 when the total is 10 below the maximum.
        const int64_t added = refused || duplicate ? 0 : std::min({requested, *reward, kMaxLifetimeXp - before});
        sql.Run("UPDATE experience SET xp = ? WHERE player = ?", before + added, player);

        Json answer = Totals(rules, before, added);
        answer.update({{"skipped", refused},
                       {"duplicate", duplicate},
                       {"eventType", eventType},
                       {"eventId", eventId},
                       {"requestedXp", requested}});
        if (refused) answer["reason"] = "This event earns no experience.";
        if (duplicate) answer["reason"] = "This event has been counted before.";
        return answer;
    });
}

std::optional<Experience::Standing> Experience::StandingOf(const std::string& player) const {
    const ExperienceRules rules = CurrentRules();
    // Only reads, so unlike Get it leaves no row behind for an unknown player.
    const auto xp = _context.database.Read(
        [&](Sql& sql) { return sql.Integer("SELECT xp FROM experience WHERE player = ?", player); });
    if (!xp) return std::nullopt;
    return Standing{*xp, rules.LevelOf(*xp)};
}

// The game replaces its profile configuration with the remote value when there is a usable one; so does this.
ExperienceRules Experience::CurrentRules() const {
    // Parsed anew on each call. A value that fails with a runtime_error gives way to the built-in
    // rules as a whole, never to a mixture.
    const std::string remote = _remoteConfig.Entries().value(_remoteKey, "");
    if (remote.empty()) return _builtInRules;
    try {
        return ExperienceRules(ParseJson(QByteArray::fromStdString(remote)));
    } catch (const std::runtime_error&) {
        return _builtInRules;
    }
}

}  // namespace server
