/*
 * Carries what happens in a story into the achievements, the gallery and the zodiac insights. The
 * insight stats are script variables: progress adds to them, staging copies them to names made
 * from the stat and the episode number, and a reset copies them back from the names of the episode
 * before. What is staged in episode 3 is therefore what a reset in episode 4 reads.
 */
#include "screens/playback/commands/ProgressCommands.h"

#include "novel/state/VariableManager.h"
#include "screens/insights/InsightProgressUI.h"
#include "screens/playback/commands/FindPopup.h"
#include "services/player/PlayerState.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/gallery/GalleryService.h"
#include "services/progress/insights/ZodiacInsightsService.h"

namespace {

const ZodiacInsight* CurrentInsight() {
    const int story = PlayerState::CurrentLoadedBook();
    const int episode = PlayerState::CurrentLoadedBookPart();
    const ZodiacInsight* insight = novel::Get<ZodiacInsightsService>().GetInsight(story, episode);
    if (!insight) Log::Warning(Format("Episode {0} of story {1} has no insight.", episode, story));
    return insight;
}

// Gives a default entry when none matches, so that lookups can be chained without checks: an
// unknown sign has no choices, no choices have no variants, and the stat name comes out empty. The
// entry is returned by value, so a caller may take a member from the temporary.
template <class Entry, class Key>
Entry FirstWith(const QList<Entry>& entries, Key Entry::* member, Key key) {
    const auto found = std::ranges::find(entries, key, member);
    return found == entries.end() ? Entry() : *found;
}

// Leaves the target as it was when the source does not hold an integer, so a missing copy never
// wipes a stat.
void CopyIfInteger(const QString& from, const QString& to) {
    auto& variables = novel::Get<novel::VariableManager>();
    if (const auto value = ParseInt(variables.GetVariableValue(from))) variables.SetVariableValue(to, ToText(*value));
}

}  // namespace

Task<> ProcessRomanticThingCommand::ExecuteAsync(novel::CommandContext) {
    novel::Get<AchievementsService>().ProcessRomanticThings();
    co_return;
}

Task<> UnlockArtCommand::ExecuteAsync(novel::CommandContext) {
    novel::Get<GalleryService>().UnlockArt(PlayerState::CurrentLoadedBook(), PlayerState::CurrentLoadedBookPart(),
                                           ArtSearchKey.Get());
    co_return;
}

Task<> InsightProgressCommand::ExecuteAsync(novel::CommandContext) {
    auto* popup = FindPopup<InsightProgressUI>();
    // Hiding is handled before the insight is looked up, so it also works in an episode that has
    // none.
    if (Hides.Get()) {
        if (popup) popup->ChangeVisibilityAsync(false, Time.Maybe());
        co_return;
    }
    const ZodiacInsight* insight = CurrentInsight();
    if (!insight) co_return;

    const ZodiacSign sign = PlayerState::ZodiacSign();
    const auto choices = FirstWith(insight->insightChoices, &ZodiacInsightChoices::zodiac, sign).choices;
    const auto variants = FirstWith(choices, &InsightChoices::choiceId, ChoiceId.Get()).choiceVariants;
    const QString stat = FirstWith(variants, &ChoiceVariant::variantId, VariantId.Get()).statToAdd;
    // This one check covers all three lookups above, whichever of them found nothing.
    if (stat.isEmpty()) {
        co_return Log::Error(Format(
            "Can't find stat id for combination of [Insight : {0}], [Zodiac : {1}], [ChoiceId: {2}], [VariantId : {3}]",
            insight->PredictionTitle(), EnumName(sign), ChoiceId.Get(), VariantId.Get()));
    }

    const auto& insights = novel::Get<ZodiacInsightsService>();
    auto& variables = novel::Get<novel::VariableManager>();
    // Has to be read before the variable is set, because the popup is given the progress both
    // before and after the change.
    const float before = insights.GetInsightProgress(*insight);
    // A stat that holds no integer counts as 0, and the sum is made in 64 bits so that it does not
    // overflow an int. A stored "7" with an Add of 3 becomes "10".
    variables.SetVariableValue(stat,
                               ToText(qint64(ParseInt(variables.GetVariableValue(stat)).value_or(0)) + Add.Get()));
    // The stat has been raised by now; without the popup only the display is left out.
    if (!popup) co_return;
    popup->Init(insight->PredictionTitle(), before, insights.GetInsightProgress(*insight), insight->heartsCount);
    popup->ChangeVisibilityAsync(true, Time.Maybe());
}

Task<> ResetInsightStatsCommand::ExecuteAsync(novel::CommandContext) {
    const ZodiacInsight* insight = CurrentInsight();
    if (!insight) co_return;
    for (const QString& stat : insight->statVariables) {
        if (Global.Get()) {
            novel::Get<novel::VariableManager>().SetVariableValue(stat, "");
        } else {
            // In episode 4 this reads the copy staged under 3. A stat with no integer there keeps
            // its present value.
            CopyIfInteger(ZodiacInsightsService::StagedStatName(stat, PlayerState::CurrentLoadedBookPart() - 1), stat);
        }
    }
}

Task<> StageInsightStatsCommand::ExecuteAsync(novel::CommandContext) {
    const ZodiacInsight* insight = CurrentInsight();
    if (!insight) co_return;
    for (const QString& stat : insight->statVariables) {
        // The copy goes under this episode's own number, so playing the episode again overwrites
        // its earlier copy and leaves those of other episodes alone.
        CopyIfInteger(stat, ZodiacInsightsService::StagedStatName(stat, PlayerState::CurrentLoadedBookPart()));
    }
}
