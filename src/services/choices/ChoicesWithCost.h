// What a `choice` command says beyond the engine's own parameters, kept under the choice's summary text.
//
// Choices with the same text share one record. A reset keeps the records; a load replaces them.
#pragma once

#include "novel/script/ScriptManager.h"
#include "services/foundation/CurrencyType.h"

struct AddChoiceData {
    // The price. Above 0 it makes the choice a paid one.
    int CostAmount = 0;
    CurrencyType CostType = CurrencyType::None;
    // For the not-enough popup and analytics only.
    CurrencyType BuyType = CurrencyType::None;
    int BuyAmount = 0;
    QString ChoiceSummary;
    // Scripts may set it; it has no effect.
    bool Marked = false;
    QString statAlias;
    // The look-picker's preview: stat ids and their increments, each separated by ",", and a title.
    QString AffectedStats;
    QString AffectedStatsValues;
    QString AffectedStatsText;
    // The rest lets trailers play themselves.
    bool TrailerChoice = false;
    bool Selected = false;
    bool Pressed = false;
    double SelectedDelay = 0;
    double SelectedDuration = 0;
    int ScrollForward = 0;
    JSON_MEMBERS(CostAmount, CostType, BuyType, BuyAmount, ChoiceSummary, Marked, statAlias, AffectedStats,
                 AffectedStatsValues, AffectedStatsText, TrailerChoice, Selected, Pressed, SelectedDelay,
                 SelectedDuration, ScrollForward)
};

class ChoicesWithCost : public novel::Service {
    Q_OBJECT
public:
    // Teaches the scripts the commands of ChoiceCommands.h.
    explicit ChoicesWithCost(novel::ScriptManager& scripts);

    void AddChoiceData(const ::AddChoiceData& data);
    // A choice without a record gets an empty one: free, and with no extras.
    ::AddChoiceData GetChoiceData(const QString& key) const;
    // Lowers the kept price, so that what is shown, charged and saved agree.
    void CapPrice(const QString& key, int mostAmount);

    void SaveServiceState(novel::StateMap& state) const override;
    Task<> LoadServiceStateAsync(novel::StateMap state) override;

private:
    struct SerializableDict {
        QString key;
        ::AddChoiceData choiceData;
        JSON_MEMBERS(key, choiceData)
    };
    struct GameState {
        std::optional<QList<SerializableDict>> ChoiceData;
        JSON_MEMBERS(ChoiceData)
    };

    // In the order of their first use.
    QList<SerializableDict> _entries;
};
