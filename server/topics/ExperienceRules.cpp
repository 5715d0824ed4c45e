/*
 * Turns a profile configuration into a table of experience totals and a map of reward amounts, and
 * answers from these two alone. The constructor expands the level ranges into one entry per level,
 * and LevelOf walks that table from the bottom.
 */
#include "server/topics/ExperienceRules.h"

#include <algorithm>

#include "server/http/Fields.h"

namespace server {
namespace {

constexpr int64_t kMaxLevel = 10'000;

const std::map<std::string, std::string> kRewardMemberOfEvent{
    {"EpisodeFinished", "expForFinishingAnEpisode"},     {"EpisodeReplayed", "expForReplayingAnEpisode"},
    {"NovelFinished", "expForCompletingAReleasedNovel"}, {"NovelReplayed", "expForReplayingANovel"},
    {"ArtUnlocked", "expForUnlockingAnArtCard"},         {"AchievementUnlocked", "expForUnlockingAnAchievement"},
    {"ReferralCompleted", "expForReferringANewUser"},
};

}  // namespace

ExperienceRules::ExperienceRules(const Json& configuration) {
    const Fields fields(configuration);
    for (const auto& [eventType, member] : kRewardMemberOfEvent) {
        _rewards[eventType] = fields.Has(member) ? fields.Integer(member) : 0;
    }

    const Json& ranges = fields.List("levelsExp");
    if (ranges.empty()) RefuseField("levelsExp", "a list of at least one range");
    // The range listed last sets the length of the table, so it has to be the highest one.
    const int64_t lastLevel = Fields(ranges.back()).Integer("to", 1, kMaxLevel);
    int64_t sum = 0;
    for (int64_t level = 1; level <= lastLevel; ++level) {
        const auto range = std::find_if(ranges.begin(), ranges.end(), [&](const Json& one) {
            return Fields(one).Integer("from") <= level && level <= Fields(one).Integer("to");
        });
        const bool covered = range != ranges.end();
        // A running sum: 100 for each of levels 1 and 2 and 200 for level 3 give 100, 200, 400.
        if (covered) sum += Fields(*range).Integer("expCount");
        _leavingXp.push_back(covered ? sum : 0);
    }
}

int ExperienceRules::LevelOf(int64_t lifetimeXp) const {
    // With 100, 200, 400 a total of exactly 100 is level 2, and 400 or more stays at level 3. The
    // 0 of an uncovered level never exceeds a total from 0 up, so it is stepped over; such zeros
    // also rule out a binary search.
    const auto next = std::ranges::find_if(_leavingXp, [&](int64_t leaving) { return leaving > lifetimeXp; });
    return static_cast<int>(next == _leavingXp.end() ? std::ssize(_leavingXp) : next - _leavingXp.begin() + 1);
}

std::optional<int64_t> ExperienceRules::RewardFor(const std::string& eventType) const {
    const auto found = _rewards.find(eventType);
    return found == _rewards.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace server
