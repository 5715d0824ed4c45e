// How each type of achievement moves towards its goal.
#include "core/Clock.h"
#include "services/foundation/ValidDateTime.h"
#include "services/player/GlobalValues.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/gallery/GalleryService.h"

namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr int kDaysThatBreakAStreak = 3;
// The goal for a story whose number of cards is unknown: no real count gets there, so its
// achievement stays locked.
constexpr int kUnreachable = std::numeric_limits<int>::max();

double DaysSince(const QDateTime& then) {
    // Elapsed time in fractions of a day, not calendar days: 36 hours give 1.5, even though two
    // midnights may have passed.
    return double(then.secsTo(ValidDateTime::NowCached())) / kSecondsPerDay;
}

int StoriesToComplete(const Achieve& achieve) {
    const auto counts = [&](const Story& story) {
        return !achieve.specificGenre || story.sorting.genres.contains(achieve.genre);
    };
    // Counts the catalogue as it is now, unreleased stories included, so the goal moves with it:
    // of 12 stories with 4 in the genre, the goal is 4, or 12 without a genre filter.
    return int(std::ranges::count_if(StoriesStateExtensions::Catalogue().stories, counts));
}

int CardsOfNovel(const GalleryConfiguration& gallery, int novelId) {
    for (const auto& entry : gallery.artsCountByNovel) {
        if (entry.novelId == novelId) return entry.count;
    }
    return kUnreachable;
}

}  // namespace

void AchievementsService::ProcessDailyLogin() {
    const QDateTime last = PlayerState::LastLoginDate();
    // Taken once, before the date is overwritten below, so that the break and the streak are
    // judged by the same interval.
    const double days = DaysSince(last);

    // The minimum date stands for no real login; measured from it, a new player would seem to
    // return from a very long break.
    if (last != GlobalValues::MinimumDate()) {
        for (const Achieve& achieve : Locked(AchieveType::LoginAfterBreak)) {
            if (days >= achieve.goal - 1) UnlockAchieve(achieve);
        }
    }
    // A login within 24 hours changes nothing, not even the date. After one on Monday at 10:00,
    // Tuesday at 9:00 does not count, and Tuesday at 11:00 still does, being measured from Monday.
    if (days >= 1) {
        // Written before the steps, each of which saves: a save with the step but the old date would count a day twice.
        PlayerState::SetLastLoginDate();
        for (const Achieve& achieve : Locked(AchieveType::DailyLogin)) {
            // From 1 day to just under 3 the streak gains one step, so 2.5 days still continue it.
            // From 3 days on it is reset, and this login adds no step.
            if (days >= kDaysThatBreakAStreak) {
                PlayerState::ResetAchievementProgress(achieve.id);
            } else {
                ProcessProgress(achieve);
            }
        }
        // The steps save for themselves, but a reset does not, and with no daily achievement left
        // locked the new date would go unsaved too.
        _saves.SaveGlobalAsync(false);
    }
    TryShowUnlockedAchieves();
}

void AchievementsService::ProcessCompletedNovel(const Story& story) {
    if (story.progress == StoryProgress::Released) {
        for (const Achieve& achieve : Locked(AchieveType::CompleteNovel)) {
            if (achieve.Accepts(story)) ProcessProgress(achieve);
        }
        const auto inOneDay = FirstIfLocked(AchieveType::OneDayNovel);
        // Decided by the clock alone, without a progress counter: the story has to be completed
        // less than 24 hours after its recorded start.
        if (inOneDay && DaysSince(PlayerState::GetNovelStartDate(story.id)) < 1) UnlockAchieve(*inOneDay);
    }
    TryShowUnlockedAchieves();
}

Task<> AchievementsService::ProcessUnlockArt(int storyId) {
    co_await Delay(_configuration.issueArtRewardDelay);
    co_await EndOfFrame();  // even without a delay, the gallery records the card first
    // Set after both waits, and nothing below waits again. Two cards of different stories unlocked
    // within the delay therefore each count for their own story; set before the waits, the second
    // id would replace the first.
    _lastUnlockedArtNovelId = storyId;
    Story story = StoriesStateExtensions::GetCurrentStory(storyId);
    story.id = storyId;  // one that the catalogue lacks has no genres, but can still be named by a filter

    for (const Achieve& achieve : Locked(AchieveType::UnlockArts)) {
        if (achieve.Accepts(story)) ProcessProgress(achieve);
    }
    if (const auto allOfNovel = FirstIfLocked(AchieveType::UnlockAllArtsForNovel)) ProcessProgress(*allOfNovel);
    TryShowUnlockedAchieves();
}

void AchievementsService::ProcessRestartNovel() {
    for (const Achieve& achieve : Locked(AchieveType::RestartNovel)) ProcessProgress(achieve);
    TryShowUnlockedAchieves();
}

void AchievementsService::ProcessRomanticThings() {
    for (const Achieve& achieve : Locked(AchieveType::RomanticThings)) ProcessProgress(achieve);
    TryShowUnlockedAchieves();
}

// Progress and goal as a pair. An unknown id gives 0 of 1, which keeps the goal fit to divide by.
// The three types named in the switch show only locked or unlocked: the first two have no counter,
// and the third counts for whichever story had the latest card.
std::pair<float, float> AchievementsService::GetAchieveProgressCortege(int achieveId) const {
    const Achieve* achieve = _configuration.Find(achieveId);
    if (!achieve) return {0, 1};
    switch (achieve->type) {
        case AchieveType::LoginAfterBreak:
        case AchieveType::OneDayNovel:
        case AchieveType::UnlockAllArtsForNovel: return {PlayerState::IsAchievementUnlocked(achieveId) ? 1 : 0, 1};
        default: return {AchieveProgress(*achieve), AchieveGoal(*achieve)};
    }
}

// Returns copies collected before the caller's loop begins, so an unlock inside that loop does not
// disturb the list it walks through.
QList<Achieve> AchievementsService::Locked(AchieveType type) const {
    QList<Achieve> locked;
    for (const Achieve& achieve : Configuration().achievements) {
        if (achieve.type == type && !PlayerState::IsAchievementUnlocked(achieve.id)) locked << achieve;
    }
    return locked;
}

// Looks at the first achievement of the type only: once that is unlocked the answer is empty, even
// if a later one of the same type is still locked.
std::optional<Achieve> AchievementsService::FirstIfLocked(AchieveType type) const {
    const auto& all = Configuration().achievements;
    const auto first = std::ranges::find(all, type, &Achieve::type);
    if (first == all.end() || PlayerState::IsAchievementUnlocked(first->id)) return std::nullopt;
    return *first;
}

// Advances the counter that belongs to the type, then compares it with the goal. With a goal of 5,
// the step to 4 is announced and saved here, and the step to 5 goes to `UnlockAchieve` instead.
void AchievementsService::ProcessProgress(const Achieve& achieve) {
    if (achieve.type == AchieveType::UnlockAllArtsForNovel) {
        PlayerState::IncrementUnlockedArtsCountForNovel(_lastUnlockedArtNovelId);
    } else if (achieve.type == AchieveType::UnlockArts && !achieve.HasFilter()) {
        // Without a filter the gallery's total is the progress, so it is assigned, and a repeated
        // call cannot count a card twice. A filtered achievement needs its own counter, because
        // the total does not tell stories apart.
        PlayerState::SetAchievementProgress(achieve.id, _gallery->GetTotalOpenedArtsCount());
    } else {
        PlayerState::IncrementAchievementProgress(achieve.id);
    }

    const int progress = AchieveProgress(achieve);
    const int goal = AchieveGoal(achieve);
    Log::Debug(Format("achieve type: {0} {1} >={2}", EnumName(achieve.type), progress, goal));
    if (progress < goal) {
        emit OnAchieveProgress(achieve.id);
        _saves.SaveGlobalAsync(false);
    } else {
        UnlockAchieve(achieve);
    }
}

// Has to read the same counter that `ProcessProgress` writes: by story for a full set of cards, by
// achievement for the rest.
int AchievementsService::AchieveProgress(const Achieve& achieve) const {
    return achieve.type == AchieveType::UnlockAllArtsForNovel
               ? PlayerState::GetUnlockedArtsCountForNovel(_lastUnlockedArtNovelId)
               : PlayerState::GetAchievementProgress(achieve.id);
}

// Three cases replace the configured number: all stories, all cards, and all cards of the latest
// story. The last holds only without a filter; with one, `goal` applies as it stands.
int AchievementsService::AchieveGoal(const Achieve& achieve) const {
    if (achieve.type == AchieveType::CompleteNovel && achieve.completeAll) return StoriesToComplete(achieve);
    if (achieve.type == AchieveType::UnlockArts && achieve.completeAll) {
        return _gallery->Configuration().allArtsCount;
    }
    if (achieve.type == AchieveType::UnlockAllArtsForNovel && !achieve.HasFilter()) {
        return CardsOfNovel(_gallery->Configuration(), _lastUnlockedArtNovelId);
    }
    return achieve.goal;
}
