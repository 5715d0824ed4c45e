// The game's confirmation dialog. Besides asking and telling, it offers an action, which may have a price.
#pragma once

#include "novel/uis/ConfirmationPanel.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/foundation/CurrencyType.h"

class ConfirmationUI : public novel::ConfirmationPanel, public IConfirmationDialog {
    Q_OBJECT
public:
    // Confirming leaves the dialog open: `onConfirm` hides it when it has succeeded.
    void ShowConfirmPopup(const QString& title, const QString& description, const QString& buttonText,
                          CurrencyType currencyType, std::function<void()> onConfirm, std::function<void()> onClose,
                          int currencyAmount);
    // Hides the dialog and runs `onClose`. Hiding it in any other way runs nothing.
    void Close();

    void Confirm() override;
    void Cancel() override { Close(); }

private:
    void HandleVisibilityChanged(bool visible) override;

    std::function<void()> _onConfirm;
    std::function<void()> _onClose;
};
