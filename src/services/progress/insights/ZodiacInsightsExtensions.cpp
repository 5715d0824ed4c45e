/*
 * Picks the initial, main and final texts of an insight from the entry for the player's zodiac
 * sign. The outer parts take the first prediction of their kind, while the main part is chosen by
 * ranking the values of stored variables. Cheat settings can replace the sign for the outer parts
 * and the choice of the main part.
 */
#include "services/progress/insights/ZodiacInsightsExtensions.h"

#include "services/foundation/CheatOverrides.h"
#include "services/player/GlobalValues.h"
#include "services/progress/insights/ZodiacInsightsService.h"

namespace ZodiacInsightsExtensions {
namespace {

constexpr auto kTie = "Equally";

// The result points into the insight passed in, so it is valid only as long as that insight.
const ZodiacPrediction* EntryOfPlayersSign(const ZodiacInsight& insight) {
    const auto& entries = insight.zodiacPredictions;
    const auto found = std::ranges::find(entries, PlayerState::ZodiacSign(), &ZodiacPrediction::zodiac);
    return found == entries.end() ? nullptr : &*found;
}

// Accepts null, for a sign without an entry, and filters a copy so that the configuration stays
// whole.
QList<Prediction> PartsOf(const ZodiacPrediction* entry, PredictionPart part) {
    QList<Prediction> parts = entry ? entry->predictions : QList<Prediction>();
    parts.removeIf([part](const Prediction& prediction) { return prediction.part != part; });
    return parts;
}

QString OuterPart(const ZodiacInsight& insight, PredictionPart part) {
    const CheatOverrides cheats = CheatOverrides::Current();
    const auto tested = cheats.TestIndex(cheats.SelectedZodiac(), insight.zodiacPredictions.size());
    // A tested index selects an entry by its position in the list, bypassing the player's sign.
    const auto parts = PartsOf(tested ? &insight.zodiacPredictions[*tested] : EntryOfPlayersSign(insight), part);
    return parts.isEmpty() ? QString() : parts.first().Text();
}

int RankOf(const Prediction& prediction) {
    // A prediction without a variable ranks below every number, so it wins only when no other main
    // part has one. A variable that is unset or not a number counts as 0.
    if (prediction.statId.isEmpty()) return std::numeric_limits<int>::min();
    return ParseInt(GlobalValues::ReadText(prediction.statId)).value_or(0);
}

}  // namespace

QString GetInitialPartPrediction(const ZodiacInsight& insight) {
    return OuterPart(insight, PredictionPart::Initial);
}

QString GetFinalPartPrediction(const ZodiacInsight& insight) {
    return OuterPart(insight, PredictionPart::Final);
}

QString GetMainPartPrediction(const ZodiacInsight& insight) {
    const QList<Prediction> mains = PartsOf(EntryOfPlayersSign(insight), PredictionPart::Main);
    // Past this point the list has an element, which dereferencing the result of max_element
    // requires.
    if (mains.isEmpty()) return {};
    const CheatOverrides cheats = CheatOverrides::Current();
    if (const auto tested = cheats.TestIndex(cheats.SelectedMainPart(), mains.size())) return mains[*tested].Text();

    const Prediction& best = *std::ranges::max_element(mains, {}, RankOf);
    for (const Prediction& main : mains) {
        if (main.statId == kTie && RankOf(main) == RankOf(best)) return main.Text();
    }
    return best.Text();
}

QList<ZodiacInsight> GetAllInsightsForNovel(int novelId) {
    // Takes a copy, so removing the other stories' insights leaves the service's configuration
    // intact.
    QList<ZodiacInsight> insights = novel::Get<ZodiacInsightsService>().Configuration().zodiacInsights;
    insights.removeIf([novelId](const ZodiacInsight& insight) { return insight.novelId != novelId; });
    return insights;
}

}  // namespace ZodiacInsightsExtensions
