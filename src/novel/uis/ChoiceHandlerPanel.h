// The standard choice panel: a column of plain buttons.
#pragma once

#include <QVariantList>

#include "novel/actors/choices/ChoicePanel.h"

namespace novel {

class ChoiceHandlerPanel : public ChoicePanel {
    Q_OBJECT
    // For each button `summary`, and `position` when the script places it.
    Q_PROPERTY(QVariantList buttons READ Buttons NOTIFY changed)
public:
    ChoiceHandlerPanel(const QString&, const ChoiceHandlerMetadata&) {}

    QVariantList Buttons() const;
    Q_INVOKABLE void Choose(int index);

    void AddChoiceButton(const ChoiceState& choice) override;
    void RemoveChoiceButton(const QString& id) override;
    void RemoveAllChoiceButtonsDelayed() override { _removeAllButtonsPending = true; }

signals:
    void changed();

private:
    std::vector<ChoiceState> _choices;
    bool _removeAllButtonsPending = false;
};

}  // namespace novel
