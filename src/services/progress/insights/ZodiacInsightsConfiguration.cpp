/*
 * Turns the aliases held by insights and predictions into text, looking each up under the
 * "ZodiacInsights/" prefix at every call, so no translated text is kept in the records.
 */
#include "services/progress/insights/ZodiacInsightsConfiguration.h"

#include "device/Device.h"

namespace {

QString InsightTerm(const QString& alias) {
    return device::Current().terms.Translate("ZodiacInsights/" + alias);
}

}  // namespace

QString Prediction::Text() const {
    return InsightTerm(text_alias);
}

QString ZodiacInsight::InsightTitle() const {
    return InsightTerm(insightTitleAlias);
}

QString ZodiacInsight::PredictionTitle() const {
    return InsightTerm(predictionTitleAlias);
}

QString ZodiacInsight::PreviewDescription() const {
    return InsightTerm(previewDescriptionAlias);
}
