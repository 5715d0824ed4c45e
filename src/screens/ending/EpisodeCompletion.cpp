/*
 * Passes a finished episode on to the achievements, the profile, the player's counters and the
 * daily tasks, telling a first play from a replay.
 */
#include "screens/ending/EpisodeCompletion.h"

#include "services/analytics/AnalyticsManager.h"
#include "services/player/PlayerState.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/events/DailyTasksService.h"
#include "services/progress/profile/PlayerProfileService.h"

void EpisodeCompletion::Record(const EpisodeEnd& end) const {
    if (end.lastAvailable) _achievements.ProcessCompletedNovel(end.story);

    // Must be read before MarkEpisodeFinishedOnce below, or every play would count as a replay.
    const bool firstPlay = !PlayerState::IsEpisodeFinishedOnce(end.storyId, end.episodeId);
    _profile.ProcessCompletedEpisode(firstPlay, Format("episode:{0}:{1}", end.storyId, end.episodeId));
    if (firstPlay) PlayerState::SetCompletedEpisodesCount(PlayerState::CompletedEpisodesCount() + 1);

    // Replaying a story's last episode still reports the novel, with firstPlay false, but leaves
    // the novel counter alone. Story 3 gives the key "novel:3".
    if (end.storyComplete) _profile.ProcessCompletedNovel(firstPlay, Format("novel:{0}", end.storyId));
    if (firstPlay && end.storyComplete) {
        PlayerState::SetCompletedNovelsCount(PlayerState::CompletedNovelsCount() + 1);
        AnalyticsManager::Instance().UpdateCompletedNovels();
    }

    // Replays count towards the daily task too.
    _dailyTasks.SetTaskIncrement(DailyTaskType::Episode);
    PlayerState::MarkEpisodeFinishedOnce(end.storyId, end.episodeId);
}
