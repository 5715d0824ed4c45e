// What the panels that charge for choices have in common.
#pragma once

#include <QtQml/qqml.h>
#include <QVariantMap>

#include "core/Cancellation.h"
#include "novel/actors/choices/ChoicePanel.h"
#include "services/choices/ChoiceOffer.h"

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
    explicit PricedChoicePanel(Wallet& wallet);

    // For a PriceTag: `shown`, `due` and `icon`.
    static QVariantMap PriceTagOf(const ChoiceOffer& offer);

    // Cancelled as soon as a reset, a load or a rollback begins.
    CancellationToken StoryToken() const { return _story.Token(); }

protected:
    // When the balance is short this opens the not-enough popup; the choice stays on offer.
    bool CheckBalance(const ChoiceOffer& offer) const;
    // Ask `CheckBalance` first.
    void Pay(const ChoiceOffer& offer) { offer.Pay(_wallet); }
    const Wallet& TheWallet() const { return _wallet; }
    // After any choice with a price, also one that was bought before.
    static void SaveAndUpload();

private:
    Wallet& _wallet;
    CancellationSource _story;
};
