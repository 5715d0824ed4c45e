/*
 * Finds the insight that applies to an episode, measures how far the player's choices have filled
 * it, and composes its prediction. A prediction is stored in PlayerState when first generated and
 * reused from then on, so later choices do not alter it. Progress is instead computed from the
 * stat variables at every call. TryResetInsightsForNovel clears both sources, so a story can be
 * played for a new prediction.
 */
#include "services/progress/insights/ZodiacInsightsService.h"

#include "services/foundation/CheatOverrides.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/progress/insights/ZodiacInsightsExtensions.h"

using namespace ZodiacInsightsExtensions;

namespace {

float ProgressOf(const ZodiacInsight* insight) {
    // Guards the division below as well as the missing insight.
    if (!insight || insight->totalChoices <= 0) return 0;
    float points = 0;
    // Blank or non-numeric values add nothing. Values 3, blank and 4 with totalChoices 10 give
    // 0.7. The result is not capped at 1.
    for (const QString& stat : insight->statVariables) points += ParseInt(GlobalValues::ReadText(stat)).value_or(0);
    return points / insight->totalChoices;
}

QString Compose(const ZodiacInsight& insight) {
    // The two line breaks stay even when a part is empty, so the text of an existing insight is
    // never an empty string.
    return GetInitialPartPrediction(insight) + '\n' + GetMainPartPrediction(insight) + '\n' +
           GetFinalPartPrediction(insight);
}

}  // namespace

// Finds the next insight due at or after the episode. With insights at episodes 3 and 6, episode 4
// gives the one at 6 and episode 7 gives null. If two share an episode, the strict comparison
// keeps the first.
const ZodiacInsight* ZodiacInsightsService::GetInsight(int novelId, int episodeId) const {
    const ZodiacInsight* nearest = nullptr;
    for (const ZodiacInsight& insight : Configuration().zodiacInsights) {
        if (insight.novelId != novelId || insight.episodeIdToComplete < episodeId) continue;
        if (!nearest || insight.episodeIdToComplete < nearest->episodeIdToComplete) nearest = &insight;
    }
    return nearest;
}

const ZodiacInsight* ZodiacInsightsService::GetInsight() const {
    const Story story = StoriesStateExtensions::GetCurrentStory();
    const EpisodePtr episode = StoriesStateExtensions::GetLastOpenedEpisodeInStory(story);
    // Without an opened episode there is nothing to measure from, and ProgressOf turns the null
    // into 0.
    return episode ? GetInsight(story.id, episode->id) : nullptr;
}

bool ZodiacInsightsService::IsInsightReady(int novelId, int episodeId) const {
    // A stored prediction is enough on its own, even if the episode is not marked as finished.
    return CheatOverrides::Current().TestInsightsEnabled() ||
           !PlayerState::GetInsightPrediction(novelId, episodeId).isEmpty() ||
           PlayerState::GetBookPartFinished(novelId, episodeId);
}

bool ZodiacInsightsService::IsInsightReady(const ZodiacInsight& insight) const {
    return IsInsightReady(insight.novelId, insight.episodeIdToComplete);
}

bool ZodiacInsightsService::IsInsightViewed(int novelId, int episodeId) const {
    return PlayerState::IsInsightViewed(novelId, episodeId);
}

bool ZodiacInsightsService::IsInsightViewed(const ZodiacInsight& insight) const {
    return IsInsightViewed(insight.novelId, insight.episodeIdToComplete);
}

QString ZodiacInsightsService::GenerateInsight(int novelId, int episodeId) {
    const QString stored = PlayerState::GetInsightPrediction(novelId, episodeId);
    // In test mode the stored text is ignored, and the newly composed one overwrites it below.
    if (!stored.isEmpty() && !CheatOverrides::Current().TestInsightsEnabled()) return stored;

    const ZodiacInsight* insight = GetInsight(novelId, episodeId);
    const QString text = insight ? Compose(*insight) : QString();
    // Stored under the requested episode, even when GetInsight chose a later one. Without an
    // insight the stored text is empty, so the next call tries again.
    PlayerState::SetInsightPrediction(text, novelId, episodeId);
    return text;
}

QString ZodiacInsightsService::GenerateInsight(const ZodiacInsight& insight) {
    return GenerateInsight(insight.novelId, insight.episodeIdToComplete);
}

float ZodiacInsightsService::GetInsightProgress(int novelId, int episodeId) const {
    return ProgressOf(GetInsight(novelId, episodeId));
}

float ZodiacInsightsService::GetInsightProgress(const ZodiacInsight& insight) const {
    return GetInsightProgress(insight.novelId, insight.episodeIdToComplete);
}

float ZodiacInsightsService::GetInsightProgress() const {
    return ProgressOf(GetInsight());
}

QString ZodiacInsightsService::StagedStatName(const QString& statVariable, int episodeId) {
    // Gives a variable its own name per episode: "courage" in episode 4 becomes "courage_4".
    return Format("{0}_{1}", statVariable, episodeId);
}

void ZodiacInsightsService::TryResetInsightsForNovel(int novelId) {
    const Story story = StoriesStateExtensions::GetCurrentStory(novelId);
    for (const ZodiacInsight& insight : GetAllInsightsForNovel(novelId)) {
        PlayerState::ViewInsight(novelId, insight.episodeIdToComplete, false);
        // An empty prediction counts as none, so GenerateInsight composes a new one at its next
        // call.
        PlayerState::SetInsightPrediction("", novelId, insight.episodeIdToComplete);
        PlayerState::OpenZodiacInsight(novelId, insight.episodeIdToComplete, false);
        for (const QString& stat : insight.statVariables) {
            // A blank value reads as 0, which takes the progress back to the start.
            GlobalValues::WriteText(stat, "");
            // Staged values have separate names, so clearing the plain variable does not reach
            // them. They are cleared for every episode of the story, not just the one that
            // completes the insight.
            for (const EpisodePtr& episode : story.episodes) {
                GlobalValues::WriteText(StagedStatName(stat, episode->id), "");
            }
        }
    }
}
