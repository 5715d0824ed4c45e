// The personal predictions that stories give, by zodiac sign, and the choices that shape them.
#pragma once

#include "core/JsonRecord.h"
#include "services/player/PlayerProfileValues.h"

enum class PredictionPart { Initial, Main, Final };
NAMED_ENUM(PredictionPart, Initial, Main, Final)

struct Prediction {
    PredictionPart part = PredictionPart::Initial;
    QString text_alias;
    // The variable whose value ranks a main part; "Equally" marks the one for a tie.
    QString statId;
    JSON_MEMBERS(part, text_alias, statId)

    QString Text() const;
};

struct ZodiacPrediction {
    ZodiacSign zodiac = ZodiacSign::Cancer;
    QList<Prediction> predictions;
    JSON_MEMBERS(zodiac, predictions)
};

struct ChoiceVariant {
    int variantId = 0;
    QString statToAdd;
    JSON_MEMBERS(variantId, statToAdd)
};

struct InsightChoices {
    int choiceId = 0;
    QList<ChoiceVariant> choiceVariants;
    JSON_MEMBERS(choiceId, choiceVariants)
};

struct ZodiacInsightChoices {
    ZodiacSign zodiac = ZodiacSign::Cancer;
    QList<InsightChoices> choices;
    JSON_MEMBERS(zodiac, choices)
};

struct ZodiacInsight {
    int novelId = 0;
    // Finishing this episode makes the insight ready.
    int episodeIdToComplete = 0;
    QString insightTitleAlias;
    QString predictionTitleAlias;
    QString previewDescriptionAlias;
    QStringList statVariables;
    // The points of a complete insight.
    int totalChoices = 0;
    int heartsCount = 0;
    QList<ZodiacPrediction> zodiacPredictions;
    QList<ZodiacInsightChoices> insightChoices;
    JSON_MEMBERS(novelId, episodeIdToComplete, insightTitleAlias, predictionTitleAlias, previewDescriptionAlias,
                 statVariables, totalChoices, heartsCount, zodiacPredictions, insightChoices)

    QString InsightTitle() const;
    QString PredictionTitle() const;
    QString PreviewDescription() const;
};

struct ZodiacInsightsConfiguration {
    static constexpr auto kName = "ZodiacInsightsConfiguration";

    QList<ZodiacInsight> zodiacInsights;
    JSON_MEMBERS(zodiacInsights)
};
