/*
 * Registers the insights menu and the progress popup, so that the navigator can find them.
 */
#include "screens/insights/Insights.h"

#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/insights/InsightProgressUI.h"
#include "screens/insights/InsightsUI.h"

void AddInsights(novel::UIRegistry& uis) {
    uis.Add<InsightsUI>();
    uis.Add<InsightProgressUI>();
}
