#include "screens/ending/EpisodeCompletion.h"

#include "services/analytics/AnalyticsManager.h"
#include "services/player/PlayerState.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/events/DailyTasksService.h"
#include "services/progress/profile/PlayerProfileService.h"

void RecordCompletion(const EpisodeEnd& end) {
    if (end.lastAvailable) novel::Get<AchievementsService>().ProcessCompletedNovel(end.story);

    auto& profile = novel::Get<PlayerProfileService>();
    const bool firstPlay = !PlayerState::IsEpisodeFinishedOnce(end.storyId, end.episodeId);
    profile.ProcessCompletedEpisode(firstPlay, Format("episode:{0}:{1}", end.storyId, end.episodeId));
    if (firstPlay) PlayerState::SetCompletedEpisodesCount(PlayerState::CompletedEpisodesCount() + 1);

    if (end.storyComplete) profile.ProcessCompletedNovel(firstPlay, Format("novel:{0}", end.storyId));
    if (firstPlay && end.storyComplete) {
        PlayerState::SetCompletedNovelsCount(PlayerState::CompletedNovelsCount() + 1);
        AnalyticsManager::Instance().UpdateCompletedNovels();
    }

    novel::Get<DailyTasksService>().SetTaskIncrement(DailyTaskType::Episode);
    PlayerState::MarkEpisodeFinishedOnce(end.storyId, end.episodeId);
}
