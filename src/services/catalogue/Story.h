// One story of the catalogue and its episodes. A Story is cheap to copy, and its copies share the episodes.
// The default Story, with id 0, stands for "none". Translated texts follow the current language.
#pragma once

#include <QDateTime>
#include <QStringList>
#include <memory>

#include "core/JsonRecord.h"
#include "services/catalogue/Categories.h"

struct StatsToShow {
    QString BeforeEpisodeVariable;
    QString AfterEpisodeVariable;
    JSON_MEMBERS(BeforeEpisodeVariable, AfterEpisodeVariable)
};

// An episode. Its id is its position in the story, counted from 1, and the playable ones come first.
struct StoryPart {
    int id = 0;
    // In minutes.
    int time = 0;
    QString titleAlias;
    QString coverAlias;
    QString scriptName;
    bool isNewEpisode = false;
    bool isComingSoon = false;
    bool hasComingSoonDate = false;
    int Month = 0;
    int Day = 0;
    bool enabled = true;
    // A story variable; a bought choice is remembered for each of its values apart.
    QString dependenceOfPaidChoiceOnAVariable;
    QList<StatsToShow> statsToShow;
    JSON_MEMBERS(id, time, titleAlias, coverAlias, scriptName, isNewEpisode, isComingSoon, hasComingSoonDate, Month,
                 Day, enabled, dependenceOfPaidChoiceOnAVariable, statsToShow)

    bool IsPlayable() const { return enabled && !isComingSoon; }
    QString Title() const;
    QString Description() const;
};

using EpisodePtr = std::shared_ptr<const StoryPart>;

struct SortingBlock {
    SortingBlockType sortingBlockType = SortingBlockType::None;
    Genre genre = Genre::None;
    int numberPositionInBlock = 0;
    JSON_MEMBERS(sortingBlockType, genre, numberPositionInBlock)
};

struct Sorting {
    QList<Genre> genres;
    QList<Trope> tropes;
    QList<SortingBlock> sortingBlocks;
    JSON_MEMBERS(genres, tropes, sortingBlocks)
};

// An alternative story opens once the episode `completeEpisodesGoal` of its main story is finished.
struct AlternativeNovelData {
    int mainNovelId = 0;
    int completeEpisodesGoal = 0;
    QString goalIncompleteTextAlias;
    JSON_MEMBERS(mainNovelId, completeEpisodesGoal, goalIncompleteTextAlias)

    QString GoalIncompleteText() const;
};

// A reminder that comes some hours after the story was played.
struct LocalNotificationData {
    int scheduleHours = 0;
    QString titleTextAlias;
    QString messageTextAlias;
    JSON_MEMBERS(scheduleHours, titleTextAlias, messageTextAlias)

    QString TitleText() const;
    QString MessageText() const;
};

enum class StoryProgress { InProgress, Released };
NAMED_ENUM(StoryProgress, InProgress, Released)

struct Story {
    int id = 0;
    bool hasInsights = false;
    bool isDisclaimerEnabled = false;
    bool isActiveOnBillboard = false;
    bool isComingSoon = false;
    bool hasComingSoonDate = false;
    int Month = 0;
    int Day = 0;
    bool isOneEpisode = false;
    bool isAlternativeNovel = false;
    bool isNewStoryFlag = false;
    // Plain text, not a term.
    QString title;
    QString description;
    int ageRate = 0;
    QString partsCount;
    StoryProgress progress = StoryProgress::InProgress;
    QString coverAlias;
    QString billboardCoverAlias;
    QString loadingCoverAlias;
    QList<EpisodePtr> episodes;
    QStringList tips;
    Sorting sorting;
    QStringList allStats;
    AlternativeNovelData alternativeNovelData;
    QList<LocalNotificationData> localNotificationsData;
    JSON_MEMBERS(id, hasInsights, isDisclaimerEnabled, isActiveOnBillboard, isComingSoon, hasComingSoonDate, Month, Day,
                 isOneEpisode, isAlternativeNovel, isNewStoryFlag, title, description, ageRate, partsCount, progress,
                 coverAlias, billboardCoverAlias, loadingCoverAlias, episodes, tips, sorting, allStats,
                 alternativeNovelData, localNotificationsData)

    // Null when the story has no such episode.
    EpisodePtr FindEpisode(int episodeId) const;
    int PlayableEpisodeCount() const;
    // The earliest announced release, of the story itself or of a new episode.
    std::optional<QDate> GetNearestComingSoonDate(const QDateTime& now) const;
    bool HasStats() const { return !allStats.isEmpty(); }
};

// A story with a value that cannot be read is left out, and the catalogue keeps the others.
template <>
struct JsonCodec<QList<Story>> : ForgivingListCodec<QList<Story>> {};
