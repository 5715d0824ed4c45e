// The part of PlayerState that says what the player has read, bought, collected and achieved.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace PlayerState {

// In this first group a negative id stands for the current story or episode.

// At least 1.
int GetLastOpenedPartInBook(int storyId);
// Mind the order: the episode comes first.
void SetLastOpenedPartInBook(int episodeId, int storyId);
bool GetBookPartFinished(int storyId, int episodeId);
void SetBookPartFinished(bool finished, int storyId, int episodeId);
// A first episode is always open, unless its story is an alternative one.
bool IsChapterUnlocked(int storyId, int episodeId);
// Every call adds to `TotalEpisodesCount`, also for an episode that was open.
void UnlockChapter(int storyId, int episodeId);
bool IsInsightOpened(int storyId, int episodeId);
void OpenZodiacInsight(int storyId, int episodeId, bool opened);
bool IsInsightViewed(int storyId, int episodeId);
void ViewInsight(int storyId, int episodeId, bool viewed);
QString GetInsightPrediction(int storyId, int episodeId);
void SetInsightPrediction(const QString& text, int storyId, int episodeId);

// From here on ids are used as they are.

// Unlike the finished flag, this one survives restarts.
bool IsEpisodeFinishedOnce(int storyId, int episodeId);
void MarkEpisodeFinishedOnce(int storyId, int episodeId);
int CompletedNovelsCount();
void SetCompletedNovelsCount(int count);
int CompletedEpisodesCount();
void SetCompletedEpisodesCount(int count);
// When the first episode was last started anew; `GlobalValues::MinimumDate()` if never.
QDateTime GetNovelStartDate(int storyId);
void SetNovelStartDate(int storyId);

// Most recent first, each once.
QList<int> GetPlayedStoriesHistory();
// Moves the story to the head of that history, and plans its reminders anew.
void SetPlayedStory(int storyId);

// In an episode whose paid choices depend on a variable, a choice is bought for that variable's present value only.
bool IsChoiceBought(const QString& choiceId);
void SetChoiceBought(const QString& choiceId);

bool IsLike(int storyId);
void SetLike(int storyId);
bool IsDislike(int storyId);
void SetDislike(int storyId, int value);

bool IsUnlockArt(int storyId, int episodeId, int artId);
void SetUnlockArt(int storyId, int episodeId, int artId);
int GetUnlockedArtsCountForNovel(int storyId);
void SetUnlockedArtsCountForNovel(int storyId, int count);
void IncrementUnlockedArtsCountForNovel(int storyId);
bool IsArtAwardIssued(int storyId, int episodeId);
void SetArtAwardIssued(int storyId, int episodeId);

bool IsAchievementUnlocked(int achievementId);
void UnlockAchievement(int achievementId);
// As "09.03.2026"; empty while it is locked.
QString GetAchievementUnlockDate(int achievementId);
int GetAchievementProgress(int achievementId);
void SetAchievementProgress(int achievementId, int progress);
void ResetAchievementProgress(int achievementId);
void IncrementAchievementProgress(int achievementId);
bool AchievesMainRewardGiven();
void SetAchievesMainRewardGiven(bool given);

// The notice for those who had begun this story before it got its insights.
inline constexpr int kInsightsMigrationStory = 3;
bool DezizMigrationProcessed();
void SetDezizMigrationProcessed(bool processed);
bool DezizMigrationEnabled();
void SetDezizMigrationEnabled(bool enabled);
bool DezizMigrationPopupShown();
void SetDezizMigrationPopupShown(bool shown);

int SessionsToShowQuizPopup();
void SetSessionsToShowQuizPopup(int sessions);
int QuizPopupShownCount();
void SetQuizPopupShownCount(int count);
bool QuizPopupCompleted();
void SetQuizPopupCompleted(bool completed);

}  // namespace PlayerState
