// The cheat menu's insight overrides: a switch that makes every insight ready and composed anew, and the insight,
// sign and main part to compose it from. Each list shows what is stored; an index that its list does not hold is put
// back to -1, nothing chosen, so that the list and the stored value never disagree.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QStringList>

#include "screens/debug/cheat/CheatSection.h"
#include "services/foundation/CheatOverrides.h"

class ZodiacInsightsService;
struct ZodiacPrediction;

class CheatInsights : public CheatSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(bool testEnabled READ TestEnabled NOTIFY changed)
    // The prediction title of every configured insight, in the configuration's order.
    Q_PROPERTY(QStringList insights MEMBER _insights NOTIFY changed)
    // The chosen insight's signs; empty while no insight is chosen.
    Q_PROPERTY(QStringList signs MEMBER _signs NOTIFY changed)
    // The chosen sign's main parts by their stat, "Default" for one without; empty while no sign is chosen.
    Q_PROPERTY(QStringList mainParts MEMBER _mainParts NOTIFY changed)
    // Each -1 while nothing is chosen.
    Q_PROPERTY(int insightIndex READ InsightIndex NOTIFY changed)
    Q_PROPERTY(int signIndex READ SignIndex NOTIFY changed)
    Q_PROPERTY(int mainPartIndex READ MainPartIndex NOTIFY changed)
public:
    CheatInsights(const ZodiacInsightsService& insights, device::Preferences& preferences);

    void Initialize() override { Refill(); }
    void HandleMenuVisibilityChanged(bool visible) override;

    bool TestEnabled() const { return _overrides.TestInsightsEnabled(); }
    int InsightIndex() const { return _overrides.SelectedInsight(); }
    int SignIndex() const { return _overrides.SelectedZodiac(); }
    int MainPartIndex() const { return _overrides.SelectedMainPart(); }

    Q_INVOKABLE void SetTestEnabled(bool on);
    Q_INVOKABLE void SelectInsight(int index);
    Q_INVOKABLE void SelectZodiac(int index);
    Q_INVOKABLE void SelectMainPart(int index);

signals:
    void changed();

private:
    // Fills the three lists from the stored choices, and forgets a choice that its list does not hold.
    void Refill();
    const ZodiacPrediction* ChosenSign() const;

    const ZodiacInsightsService& _service;
    CheatOverrides _overrides;
    QStringList _insights;
    QStringList _signs;
    QStringList _mainParts;
};
