// The level table, and the grant that each rewarded action earns.
#include <QUuid>

#include "device/Device.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace {

// Whether the backend is to pay for the same content again.
enum class Paid { Once, EveryTime };

QString NewUniqueId() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

PendingExperienceGrant GrantFor(const QString& eventType, const QString& contentId, Paid paid, int experience) {
    // For "episode:12:3" a first finish gets "EpisodeFinished:episode:12:3", the same however
    // often it is reported. An empty content id becomes "unknown" here, while the weekly id below
    // stays empty.
    QString eventId = eventType + ':' + (contentId.isEmpty() ? "unknown" : contentId);
    // The random ending makes each replay a new event for the backend. The weekly id keeps the
    // plain content id, without this ending.
    if (paid == Paid::EveryTime) eventId += ':' + NewUniqueId();
    return {eventType, eventId, eventType, contentId, experience};
}

// The league then counts the grant each time.
PendingExperienceGrant WithoutWeeklyId(PendingExperienceGrant grant) {
    grant.weeklyEventId.reset();
    return grant;
}

// The lower bound is applied last, so an empty table gives level 1 and not 0.
int ClampedLevel(int level, const QList<int>& table) {
    return std::max(1, std::min(level, int(table.size())));
}

}  // namespace

// Ranges 1 to 2 at 100 points and 3 to 4 at 200 give 100, 200, 400, 600. Where ranges overlap, the
// first in the list counts. A gap adds nothing to the sum, which goes on after it. The ranges must
// be in order, since the last one sets the table's length.
QList<int> PlayerProfileService::CalculateGlobalExpForEachLevel() const {
    const auto& ranges = Configuration().levelsExp;
    const int highestLevel = ranges.isEmpty() ? 0 : ranges.last().to;
    QList<int> table;
    int sum = 0;
    for (int level = 1; level <= highestLevel; ++level) {
        const auto covers = [level](const LevelsExperience& range) { return range.from <= level && level <= range.to; };
        const auto range = std::ranges::find_if(ranges, covers);
        if (range != ranges.end()) sum += range->expCount;
        table << (range != ranges.end() ? sum : 0);
    }
    return table;
}

// With the table 100, 200, 400, 600, a total of 250 passes the first two entries and gives level
// 3, and exactly 100 already gives level 2. The climb stops at the table's length, here 4, and an
// empty table gives level 1.
int PlayerProfileService::GetPlayerLevelByGlobalExp(int expCount) const {
    const QList<int> table = CalculateGlobalExpForEachLevel();
    int level = 1;
    while (level < table.size() && table[level - 1] <= expCount) ++level;
    return level;
}

bool PlayerProfileService::IsMaxLevel() const {
    return IsMaxLevel(PlayerState::PlayerLevel());
}

int PlayerProfileService::GlobalExpForNextLevel() const {
    return GlobalExpForNextLevel(PlayerState::PlayerLevel());
}

int PlayerProfileService::GlobalExpForCurrentLevel() const {
    return GlobalExpForCurrentLevel(PlayerState::PlayerLevel());
}

bool PlayerProfileService::IsMaxLevel(int level) const {
    const QList<int> table = CalculateGlobalExpForEachLevel();
    // With an empty table this holds for every level, which keeps GlobalExpForNextLevel from
    // reading an entry that isn't there.
    return ClampedLevel(level, table) >= table.size();
}

int PlayerProfileService::GlobalExpForNextLevel(int level) const {
    const QList<int> table = CalculateGlobalExpForEachLevel();
    const int clamped = ClampedLevel(level, table);
    // Level n is left at entry n - 1: with 100, 200, 400, 600, level 3 ends at 400.
    return clamped >= table.size() ? 0 : table[clamped - 1];
}

int PlayerProfileService::GlobalExpForCurrentLevel(int level) const {
    const QList<int> table = CalculateGlobalExpForEachLevel();
    const int clamped = ClampedLevel(level, table);
    // A level begins where the one below it ends, so level 3 begins at entry 1, which is 200.
    // Level 1 has nothing below it and begins at 0; this also covers the empty table.
    return clamped == 1 ? 0 : table[clamped - 2];
}

// A replay has its own event type and a fresh event id, so it never collides with the grant for
// the first finish.
void PlayerProfileService::ProcessCompletedEpisode(bool firstPlay, const QString& contentEventId) {
    _grants.QueueExperienceGrant(
        firstPlay
            ? GrantFor("EpisodeFinished", contentEventId, Paid::Once, _configuration.expForFinishingAnEpisode)
            : GrantFor("EpisodeReplayed", contentEventId, Paid::EveryTime, _configuration.expForReplayingAnEpisode));
}

// Unlike a replayed episode, a replayed novel goes without its weekly id.
void PlayerProfileService::ProcessCompletedNovel(bool firstPlay, const QString& contentEventId) {
    _grants.QueueExperienceGrant(
        firstPlay ? GrantFor("NovelFinished", contentEventId, Paid::Once, _configuration.expForCompletingAReleasedNovel)
                  : WithoutWeeklyId(GrantFor("NovelReplayed", contentEventId, Paid::EveryTime,
                                             _configuration.expForReplayingANovel)));
}

void PlayerProfileService::ProcessUnlockArt(const QString& contentEventId) {
    _grants.QueueExperienceGrant(
        GrantFor("ArtUnlocked", contentEventId, Paid::Once, _configuration.expForUnlockingAnArtCard));
}

void PlayerProfileService::ProcessAchievement(const QString& contentEventId) {
    _grants.QueueExperienceGrant(
        GrantFor("AchievementUnlocked", contentEventId, Paid::Once, _configuration.expForUnlockingAnAchievement));
}

// The backend is given a fixed id for each referral, while the league gets the type alone.
void PlayerProfileService::ProcessReferredUser(const QString& contentEventId) {
    _grants.QueueExperienceGrant(WithoutWeeklyId(
        GrantFor("ReferralCompleted", contentEventId, Paid::Once, _configuration.expForReferringANewUser)));
}

void PlayerProfileService::ProcessExperience(int experienceCount) {
    if (!_device.debugBuild) {
        Log::Warning("PlayerProfileService: direct XP grants are disabled in production builds.");
        return;
    }
    // The weekly fields stay unset, so the grant names no league event. The new id keeps repeated
    // grants of the same amount apart.
    _grants.QueueExperienceGrant({.eventType = "DebugGrant", .eventId = NewUniqueId(), .expectedXp = experienceCount});
}
