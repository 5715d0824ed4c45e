// The likes, art, achievements and notices of PlayerProgress.h.
#include "services/foundation/Constants.h"
#include "services/foundation/ValidDateTime.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerProgress.h"

using namespace GlobalValues;

namespace PlayerState {

bool IsLike(int storyId) {
    return ReadFlag(Constants::GetLikeKey(storyId));
}

// Likes and dislikes have keys of their own, and setting one leaves the other as it was.
void SetLike(int storyId) {
    WriteFlag(Constants::GetLikeKey(storyId), true);
}

bool IsDislike(int storyId) {
    return ReadFlag(Constants::GetDislikeKey(storyId));
}

// Takes a number where SetLike takes none: 1 marks the dislike and 0 takes it back. IsDislike
// reads any other number, such as 2, as no dislike.
void SetDislike(int storyId, int value) {
    WriteInt(Constants::GetDislikeKey(storyId), value);
}

bool IsUnlockArt(int storyId, int episodeId, int artId) {
    return ReadFlag(Constants::GetUnlockArtKey(storyId, episodeId, artId));
}

// Marks this one art and leaves the story's count alone. Repeating the call changes nothing,
// whereas IncrementUnlockedArtsCountForNovel adds one each time, so a caller that counts should
// ask IsUnlockArt first.
void SetUnlockArt(int storyId, int episodeId, int artId) {
    WriteFlag(Constants::GetUnlockArtKey(storyId, episodeId, artId), true);
}

int GetUnlockedArtsCountForNovel(int storyId) {
    return ReadInt(Constants::GetUnlockedArtsCountKey(storyId));
}

void SetUnlockedArtsCountForNovel(int storyId, int count) {
    WriteInt(Constants::GetUnlockedArtsCountKey(storyId), count);
}

// A count that was never written reads as 0, so the first call writes 1.
void IncrementUnlockedArtsCountForNovel(int storyId) {
    SetUnlockedArtsCountForNovel(storyId, GetUnlockedArtsCountForNovel(storyId) + 1);
}

bool IsArtAwardIssued(int storyId, int episodeId) {
    return ReadFlag(Constants::GetArtAwardIssuedKey(storyId, episodeId));
}

// Kept for each episode of a story, not for each art.
void SetArtAwardIssued(int storyId, int episodeId) {
    WriteFlag(Constants::GetArtAwardIssuedKey(storyId, episodeId), true);
}

bool IsAchievementUnlocked(int achievementId) {
    return ReadFlag(Constants::GetUnlockAchievementKey(achievementId));
}

void UnlockAchievement(int achievementId) {
    WriteFlag(Constants::GetUnlockAchievementKey(achievementId), true);
    // Written anew on every call, so the day of the first unlock lasts only while callers ask
    // IsAchievementUnlocked first. The text is day, month and year for display, without a time,
    // and is read back as plain text and not through ReadDate.
    WriteText(Constants::GetUnlockAchievementDateKey(achievementId), ValidDateTime::NowCached().toString("dd.MM.yyyy"));
}

// Empty while no unlock has been written.
QString GetAchievementUnlockDate(int achievementId) {
    return ReadText(Constants::GetUnlockAchievementDateKey(achievementId));
}

int GetAchievementProgress(int achievementId) {
    return ReadInt(Constants::GetAchievementProgressKey(achievementId));
}

void SetAchievementProgress(int achievementId, int progress) {
    WriteInt(Constants::GetAchievementProgressKey(achievementId), progress);
}

// Writes 0 and leaves the unlocked flag and its date in place.
void ResetAchievementProgress(int achievementId) {
    SetAchievementProgress(achievementId, 0);
}

// Only counts: the progress is not compared with a goal, and reaching one unlocks nothing here.
void IncrementAchievementProgress(int achievementId) {
    SetAchievementProgress(achievementId, GetAchievementProgress(achievementId) + 1);
}

bool AchievesMainRewardGiven() {
    return ReadFlag(Constants::AchievesMainRewardGivenKey);
}

void SetAchievesMainRewardGiven(bool given) {
    WriteFlag(Constants::AchievesMainRewardGivenKey, given);
}

bool DezizMigrationProcessed() {
    return ReadFlag(Constants::DezizMigrationProcessedKey);
}

// The processed, enabled and popup flags of this migration are independent; changing one does not
// touch the others.
void SetDezizMigrationProcessed(bool processed) {
    WriteFlag(Constants::DezizMigrationProcessedKey, processed);
}

bool DezizMigrationEnabled() {
    return ReadFlag(Constants::DezizMigrationEnabledKey);
}

// EpisodeStarter turns this off when the story numbered kInsightsMigrationStory is restarted from
// its beginning.
void SetDezizMigrationEnabled(bool enabled) {
    WriteFlag(Constants::DezizMigrationEnabledKey, enabled);
}

bool DezizMigrationPopupShown() {
    return ReadFlag(Constants::DezizMigrationPopupShownKey);
}

void SetDezizMigrationPopupShown(bool shown) {
    WriteFlag(Constants::DezizMigrationPopupShownKey, shown);
}

int SessionsToShowQuizPopup() {
    return ReadInt(Constants::SessionsToShowQuizKey);
}

// Stores the number as given. Nothing here counts it down, and it reads as 0 until it is first
// written.
void SetSessionsToShowQuizPopup(int sessions) {
    WriteInt(Constants::SessionsToShowQuizKey, sessions);
}

int QuizPopupShownCount() {
    return ReadInt(Constants::QuizPopupShownCountKey);
}

// Takes the new total, not a step to add.
void SetQuizPopupShownCount(int count) {
    WriteInt(Constants::QuizPopupShownCountKey, count);
}

// The key speaks of a count, but what is kept under it is a flag, true only for 1.
bool QuizPopupCompleted() {
    return ReadFlag(Constants::QuizPopupCompletedCountKey);
}

void SetQuizPopupCompleted(bool completed) {
    WriteFlag(Constants::QuizPopupCompletedCountKey, completed);
}

}  // namespace PlayerState
