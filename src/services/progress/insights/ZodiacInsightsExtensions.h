// The rules by which a prediction is composed for the player's sign.
#pragma once

#include "services/progress/insights/ZodiacInsightsConfiguration.h"

namespace ZodiacInsightsExtensions {

// Each is empty when the sign has no such part.
QString GetInitialPartPrediction(const ZodiacInsight& insight);
QString GetMainPartPrediction(const ZodiacInsight& insight);
QString GetFinalPartPrediction(const ZodiacInsight& insight);

// In the order of the configuration.
QList<ZodiacInsight> GetAllInsightsForNovel(int novelId);

// Testers can have every insight ready, and composed anew each time.
bool TestInsightsEnabled();
// The index that a tester has put in that preference; nothing when the switch is off or the index is out of range.
std::optional<int> TestIndex(const QString& preference, qsizetype count);

}  // namespace ZodiacInsightsExtensions
