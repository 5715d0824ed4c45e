/*
 * Rebuilds three dependent lists from the configuration and the stored choices: the insights, the
 * signs of the chosen insight, and the main parts of the chosen sign. Each selection is stored
 * first and then runs Refill(), which must go from top to bottom, since each level reads the
 * choice that the level above has just checked.
 */
#include "screens/debug/cheat/CheatInsights.h"

#include "services/progress/insights/ZodiacInsightsService.h"

CheatInsights::CheatInsights(const ZodiacInsightsService& insights, device::Preferences& preferences)
    : _service(insights), _overrides(preferences) {}

// The titles are in the language of the moment.
void CheatInsights::HandleMenuVisibilityChanged(bool visible) {
    if (visible) Refill();
}

void CheatInsights::SetTestEnabled(bool on) {
    _overrides.SetTestInsightsEnabled(on);
    emit changed();
}

void CheatInsights::SelectInsight(int index) {
    _overrides.SetSelectedInsight(index);
    Refill();
}

void CheatInsights::SelectZodiac(int index) {
    _overrides.SetSelectedZodiac(index);
    Refill();
}

void CheatInsights::SelectMainPart(int index) {
    _overrides.SetSelectedMainPart(index);
    Refill();
}

void CheatInsights::Refill() {
    // A choice that its list does not hold, other than none.
    const auto strays = [](int chosen, const QStringList& list) {
        // With a list of three, -1 and 0 to 2 pass, while 3 and -2 are strays.
        return chosen != -1 && (chosen < 0 || chosen >= list.size());
    };
    const QList<ZodiacInsight>& configured = _service.Configuration().zodiacInsights;
    _insights.clear();
    for (const ZodiacInsight& insight : configured) _insights << insight.PredictionTitle();
    // Must come before the signs are read, because the stored index is then used on the
    // configuration with no upper bound check.
    if (strays(InsightIndex(), _insights)) _overrides.SetSelectedInsight(-1);

    _signs.clear();
    if (InsightIndex() >= 0) {
        for (const ZodiacPrediction& sign : configured[InsightIndex()].zodiacPredictions)
            _signs << EnumName(sign.zodiac);
    }
    // A sign's index outlives a change of insight if the new list is long enough: 4 stays with
    // twelve signs and is dropped with three.
    if (strays(SignIndex(), _signs)) _overrides.SetSelectedZodiac(-1);

    _mainParts.clear();
    if (const ZodiacPrediction* sign = ChosenSign()) {
        for (const Prediction& prediction : sign->predictions) {
            // An index into this list counts main parts only: if the first main part is the third
            // prediction, its index here is 0.
            if (prediction.part != PredictionPart::Main) continue;
            _mainParts << (prediction.statId.isEmpty() ? QString("Default") : prediction.statId);
        }
    }
    if (strays(MainPartIndex(), _mainParts)) _overrides.SetSelectedMainPart(-1);
    emit changed();
}

// Checks for no choice but not for the end of a list, so call it only once both indexes have been
// checked, as Refill() does.
const ZodiacPrediction* CheatInsights::ChosenSign() const {
    if (InsightIndex() < 0 || SignIndex() < 0) return nullptr;
    return &_service.Configuration().zodiacInsights[InsightIndex()].zodiacPredictions[SignIndex()];
}
