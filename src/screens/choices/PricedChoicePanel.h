// What the panels that charge for choices have in common.
#pragma once

#include <QtQml/qqml.h>
#include <QVariantMap>

#include "core/Cancellation.h"
#include "novel/actors/choices/ChoicePanel.h"
#include "services/choices/ChoiceOffer.h"

class ICustomSaves;
namespace novel {
class Navigator;
class StateManager;
}  // namespace novel

// Makes the base class of the panels known to QML.
struct ChoicePanelType {
    Q_GADGET
    QML_FOREIGN(novel::ChoicePanel)
    QML_ANONYMOUS
};

class PricedChoicePanel : public novel::ChoicePanel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    PricedChoicePanel(Wallet& wallet, ChoicesWithCost& records, DailyTasksService& dailyTasks, ICustomSaves& saves,
                      const novel::Navigator& navigator, novel::StateManager& state);

    // For a PriceTag: `shown`, `due` and `icon`.
    static QVariantMap PriceTagOf(const ChoiceOffer& offer);

    // Cancelled as soon as a reset, a load or a rollback begins.
    CancellationToken StoryToken() const { return _story.Token(); }

protected:
    // When the balance is short this opens the not-enough popup; the choice stays on offer.
    bool CheckBalance(const ChoiceOffer& offer) const;
    // Ask `CheckBalance` first.
    void Pay(const ChoiceOffer& offer) { offer.Pay(_wallet, _dailyTasks); }
    const Wallet& TheWallet() const { return _wallet; }
    ChoicesWithCost& Records() const { return _records; }
    // After any choice with a price, also one that was bought before.
    void SaveAndUpload();

private:
    Wallet& _wallet;
    ChoicesWithCost& _records;
    DailyTasksService& _dailyTasks;
    ICustomSaves& _saves;
    const novel::Navigator& _navigator;
    CancellationSource _story;
};
