/*
 * Reads the league configuration into plain members and answers lookups on them. The constructor
 * lays the given configuration over a base and then overwrites just those defaults for which the
 * merged result has a member. Leagues keep the order of their list, which makes a position in it
 * the rank on the ladder.
 */
#include "server/topics/LeagueRules.h"

#include <algorithm>

#include "server/http/Fields.h"

namespace server {
namespace {

// As the game numbers its event types, for a configuration that writes one as a number.
constexpr const char* kEventTypes[] = {"EpisodeFinished", "EpisodeReplayed",     "NovelFinished",    "NovelReplayed",
                                       "ArtUnlocked",     "AchievementUnlocked", "ReferralCompleted"};

std::string EventTypeOf(const Json& value) {
    // A name is taken unchecked, while a number has to be 0 to 6 and picks by position: 4 gives
    // ArtUnlocked. The order of the array therefore matters.
    if (value.is_string()) return value;
    return kEventTypes[RequireInteger(value, "EventType", 0, std::size(kEventTypes) - 1)];
}

LeagueRules::League LeagueOf(const Json& entry) {
    const Fields league(entry);
    return {
        .id = league.Text("Id"),
        .rankOneDiamonds = league.Has("RankOneDiamonds") ? league.Integer("RankOneDiamonds") : 0,
        .rankTwoToSevenDiamonds = league.Has("RankTwoToSevenDiamonds") ? league.Integer("RankTwoToSevenDiamonds") : 0,
        .frameId = league.Has("FrameId") ? league.Integer("FrameId", -1) : -1,
        .frameAlias = league.TextOrEmpty("FrameAlias"),
        .avatarAlias = league.TextOrEmpty("AvatarAlias")};
}

}  // namespace

LeagueRules::LeagueRules(const Json& configuration, const Json& base) {
    Json merged = base;
    // Replaces whole top-level members: a configuration with a single league leaves a ladder of
    // one, whatever the base lists.
    merged.update(configuration);
    const Fields fields(merged);
    if (fields.Has("Enabled")) enabled = fields.Flag("Enabled");
    const auto number = [&](const char* name, int64_t& value, int64_t min, int64_t max) {
        if (fields.Has(name)) value = fields.Integer(name, min, max);
    };
    number("MinPlayerLevel", minPlayerLevel, 0, INT32_MAX);
    number("GroupSize", groupSize, 1, INT32_MAX);
    number("PromotionCount", promotionCount, 0, INT32_MAX);
    number("WeekStartHourUtc", weekStartHourUtc, 0, 23);
    if (fields.Has("Leagues")) {
        for (const Json& entry : fields.List("Leagues")) leagues.push_back(LeagueOf(entry));
    }
    if (fields.Has("XpRules")) {
        for (const Json& entry : fields.List("XpRules")) {
            const Fields rule(entry);
            // A later entry for the same event type replaces the earlier one, also when one is
            // written as 0 and the other as EpisodeFinished.
            xpRules[EventTypeOf(rule.Any("EventType"))] = {rule.Has("Xp") ? rule.Integer("Xp") : 0,
                                                           rule.Has("WeeklyLimit") ? rule.Integer("WeeklyLimit") : 0};
        }
    }
}

int LeagueRules::IndexOf(const std::string& leagueId) const {
    // With a repeated id the lower league is found.
    const auto found = std::ranges::find(leagues, leagueId, &League::id);
    return found == leagues.end() ? -1 : int(found - leagues.begin());
}

const LeagueRules::XpRule* LeagueRules::RuleFor(const std::string& eventType) const {
    const auto found = xpRules.find(eventType);
    // A rule worth 0 or less counts as none, so callers need only test for null. The pointer leads
    // into this object's map and must not outlive it.
    return found == xpRules.end() || found->second.xp <= 0 ? nullptr : &found->second;
}

}  // namespace server
