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

}  // namespace ZodiacInsightsExtensions
