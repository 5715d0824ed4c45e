// Stories, episodes and choices. Likes, art, achievements and notices are in PlayerCollections.cpp.
#include "services/player/PlayerProgress.h"

#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/Constants.h"
#include "services/foundation/ValidDateTime.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerLinks.h"
#include "services/player/PlayerState.h"

using namespace GlobalValues;

namespace PlayerState {
namespace {

// The JSON form of the play history. The list is wrapped in an object, so the stored text has a
// `PlayedStories` member rather than a bare array. Reading and writing both go through this type
// and must stay in step.
struct PlayedStoriesHistory {
    QList<int> PlayedStories;
    JSON_MEMBERS(PlayedStories)
};

// `ValidateIds` returns a pair, which `std::apply` spreads over the key builder's two parameters.
// Going through here is what lets a getter and its setter accept negative ids and still meet at
// the same key.
QString EpisodeKey(QString (*buildKey)(int, int), int storyId, int episodeId) {
    return std::apply(buildKey, ValidateIds(storyId, episodeId));
}

// Only the story is part of this key, so the negative id is replaced here without `ValidateIds`,
// which would also want an episode.
QString LastOpenedPartKey(int storyId) {
    return Constants::GetLastOpenedPartInBookKey(storyId < 0 ? CurrentLoadedBook() : storyId);
}

// Builds the id under which a purchase is kept. With a dependence variable that reads "2", choice
// "c1" becomes "c12"; once the variable reads "3", the id is "c13", which has a flag of its own.
// Without an open episode, or without such a variable, the id stays as it is.
QString ValidateChoiceVariable(const QString& choiceId) {
    const EpisodePtr episode = Session().LastOpenedEpisode();
    if (!episode || episode->dependenceOfPaidChoiceOnAVariable.isEmpty()) return choiceId;
    return choiceId + ReadText(episode->dependenceOfPaidChoiceOnAVariable);
}

}  // namespace

int GetLastOpenedPartInBook(int storyId) {
    // A stored 0 or a negative number reads as episode 1.
    return std::max(ReadInt(LastOpenedPartKey(storyId)), 1);
}

void SetLastOpenedPartInBook(int episodeId, int storyId) {
    WriteInt(LastOpenedPartKey(storyId), episodeId);
}

bool GetBookPartFinished(int storyId, int episodeId) {
    return ReadFlag(EpisodeKey(Constants::GetBookPartFinishedFlagKey, storyId, episodeId));
}

void SetBookPartFinished(bool finished, int storyId, int episodeId) {
    WriteFlag(EpisodeKey(Constants::GetBookPartFinishedFlagKey, storyId, episodeId), finished);
}

bool IsChapterUnlocked(int storyId, int episodeId) {
    // The ids are resolved before the comparison below. With -1 for the episode while episode 1 is
    // current, the first-episode rule must still apply, and it tests for exactly 1.
    std::tie(storyId, episodeId) = ValidateIds(storyId, episodeId);
    const auto& catalogue = novel::Get<StoriesStateService>().Configuration();
    // The free first episode needs no stored flag. For an alternative story the flag decides, as
    // it does for every later episode.
    if (episodeId == 1 && !catalogue.FindStory(storyId).isAlternativeNovel) return true;
    return ReadFlag(Constants::GetUnlockChapterKey(storyId, episodeId));
}

void UnlockChapter(int storyId, int episodeId) {
    WriteFlag(EpisodeKey(Constants::GetUnlockChapterKey, storyId, episodeId), true);
    // `SetTotalEpisodesCount` also copies the total to the device preferences, so the count must
    // go through it and not straight to the variable.
    SetTotalEpisodesCount(TotalEpisodesCount() + 1);
}

bool IsInsightOpened(int storyId, int episodeId) {
    return ReadFlag(EpisodeKey(Constants::GetInsightOpenedFlagKey, storyId, episodeId));
}

void OpenZodiacInsight(int storyId, int episodeId, bool opened) {
    WriteFlag(EpisodeKey(Constants::GetInsightOpenedFlagKey, storyId, episodeId), opened);
}

bool IsInsightViewed(int storyId, int episodeId) {
    return ReadFlag(EpisodeKey(Constants::GetInsightViewedFlagKey, storyId, episodeId));
}

void ViewInsight(int storyId, int episodeId, bool viewed) {
    WriteFlag(EpisodeKey(Constants::GetInsightViewedFlagKey, storyId, episodeId), viewed);
}

QString GetInsightPrediction(int storyId, int episodeId) {
    return ReadText(EpisodeKey(Constants::GetInsightPredictionKey, storyId, episodeId));
}

void SetInsightPrediction(const QString& text, int storyId, int episodeId) {
    WriteText(EpisodeKey(Constants::GetInsightPredictionKey, storyId, episodeId), text);
}

bool IsEpisodeFinishedOnce(int storyId, int episodeId) {
    // The ids go into the key unresolved: a negative one would name a key of its own, not the
    // current episode.
    return ReadFlag(Constants::GetEpisodeFinishedOnceKey(storyId, episodeId));
}

void MarkEpisodeFinishedOnce(int storyId, int episodeId) {
    WriteFlag(Constants::GetEpisodeFinishedOnceKey(storyId, episodeId), true);
}

int CompletedNovelsCount() {
    return ReadInt(Constants::CompletedNovelsCountKey);
}

void SetCompletedNovelsCount(int count) {
    WriteInt(Constants::CompletedNovelsCountKey, count);
}

int CompletedEpisodesCount() {
    return ReadInt(Constants::CompletedEpisodesCountKey);
}

void SetCompletedEpisodesCount(int count) {
    WriteInt(Constants::CompletedEpisodesCountKey, count);
}

QDateTime GetNovelStartDate(int storyId) {
    return ReadDate(Constants::GetNovelStartDateKey(storyId));
}

void SetNovelStartDate(int storyId) {
    // Each call overwrites the earlier date with the validated clock's present time.
    WriteDate(Constants::GetNovelStartDateKey(storyId), ValidDateTime::NowCached());
}

QList<int> GetPlayedStoriesHistory() {
    const QString text = ReadText(Constants::PlayedStoriesHistoryKey);
    // With no stored text there is nothing to parse, so a player without a history gets an empty
    // list and no warning in the log.
    if (text.isEmpty()) return {};
    try {
        return FromJsonText<PlayedStoriesHistory>(text.toUtf8(), Constants::PlayedStoriesHistoryKey).PlayedStories;
    } catch (const JsonError& error) {
        // Damaged text costs the history but doesn't stop the caller. The next `SetPlayedStory`
        // then begins a new list.
        Log::Warning(error.Message());
        return {};
    }
}

void SetPlayedStory(int storyId) {
    QList<int> stories = GetPlayedStoriesHistory();
    // Removing one entry is enough, because every write passes through here and leaves a story in
    // the list once. Playing 3 with a history of 5, 3, 8 gives 3, 5, 8.
    stories.removeOne(storyId);
    stories.prepend(storyId);
    WriteText(Constants::PlayedStoriesHistoryKey, ToJsonText(PlayedStoriesHistory{stories}));
    // The reminders are optional: where no such service is found, the history is still written.
    if (auto* reminders = novel::Find<IRetentionReminders>()) reminders->ScheduleNovelRetention(storyId);
}

bool IsChoiceBought(const QString& choiceId) {
    return ReadFlag(Constants::GetChoiceBoughtFlagKey(ValidateChoiceVariable(choiceId)));
}

void SetChoiceBought(const QString& choiceId) {
    // The key must be built just as in `IsChoiceBought`, from the variable's value at the moment
    // of purchase.
    WriteFlag(Constants::GetChoiceBoughtFlagKey(ValidateChoiceVariable(choiceId)), true);
}

}  // namespace PlayerState
