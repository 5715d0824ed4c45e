// Tells how far an insight has come, and composes its prediction once, so that it reads the same ever after.
// Insights cost nothing, so every one counts as opened. Nothing here saves.
#pragma once

#include "services/foundation/ServiceWithCloudConfig.h"
#include "services/player/PlayerLinks.h"
#include "services/progress/insights/ZodiacInsightsConfiguration.h"

class ZodiacInsightsService : public ServiceWithCloudConfig<ZodiacInsightsConfiguration>, public IInsightsReset {
    Q_OBJECT
public:
    ZodiacInsightsService(ZodiacInsightsConfiguration& configuration, CloudConfigHolderService& delivery)
        : ServiceWithCloudConfig(configuration, delivery) {}

    // The insight that the episode leads to: the first to be completed by it or a later one. Null when there is none.
    const ZodiacInsight* GetInsight(int novelId, int episodeId) const;
    // For the current story and its episode to open.
    const ZodiacInsight* GetInsight() const;

    bool IsInsightReady(int novelId, int episodeId) const;
    bool IsInsightReady(const ZodiacInsight& insight) const;
    bool IsInsightViewed(int novelId, int episodeId) const;
    bool IsInsightViewed(const ZodiacInsight& insight) const;

    QString GenerateInsight(int novelId, int episodeId);
    QString GenerateInsight(const ZodiacInsight& insight);

    // 1 when every counted choice was made; 0 without an insight.
    float GetInsightProgress(int novelId, int episodeId) const;
    float GetInsightProgress(const ZodiacInsight& insight) const;
    float GetInsightProgress() const;

    // The variable that keeps a stat's value as it was at the end of that episode.
    static QString StagedStatName(const QString& statVariable, int episodeId);

    void TryResetInsightsForNovel(int novelId) override;
};
