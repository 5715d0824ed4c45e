// The most opened stories, as the backend counts them. The source is found in the engine's registry.
#pragma once

#include <QList>

#include "core/Enum.h"
#include "core/JsonRecord.h"
#include "core/Task.h"

enum class TopChartsPeriod { AllTime, Weekly, Monthly };
NAMED_ENUM(TopChartsPeriod, AllTime, Weekly, Monthly)

struct TopChartsNovelData {
    int novelId = 0;
    int opens = 0;
    JSON_MEMBERS(novelId, opens)
};

struct ITopCharts {
    virtual ~ITopCharts() = default;
    // In the server's order. Throws when the call fails.
    virtual Task<QList<TopChartsNovelData>> GetTopCharts(TopChartsPeriod period, int limit) = 0;
};
