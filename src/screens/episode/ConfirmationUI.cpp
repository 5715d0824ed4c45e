/*
 * Shows a confirmation with a price and keeps one callback for each answer. Confirm leaves hiding
 * to its callback, while Close hides first and then calls back; hiding drops both callbacks.
 */
#include "screens/episode/ConfirmationUI.h"

namespace {

QString PriceIconOf(CurrencyType currency) {
    if (currency == CurrencyType::Diamonds) return "image://content/Interface/diamond";
    // Other currencies get an empty path, so no icon.
    return currency == CurrencyType::Keys ? "image://content/Interface/key" : "";
}

}  // namespace

void ConfirmationUI::ShowConfirmPopup(const QString& title, const QString& description, const QString& buttonText,
                                      CurrencyType currencyType, std::function<void()> onConfirm,
                                      std::function<void()> onClose, int currencyAmount) {
    _onConfirm = std::move(onConfirm);
    _onClose = std::move(onClose);
    Present({.message = description,
             .title = title,
             .closeButtonText = buttonText,
             .closable = true,
             .price = currencyAmount,
             .priceIcon = PriceIconOf(currencyType)});
}

void ConfirmationUI::Confirm() {
    // A copy, since the action may hide the dialog.
    if (const auto onConfirm = _onConfirm) return onConfirm();
    // Without a callback the base panel's own handling applies.
    ConfirmationPanel::Confirm();
}

void ConfirmationUI::Close() {
    // Copied before Hide, which can clear the member through HandleVisibilityChanged; the callback
    // would otherwise be lost.
    const auto onClose = _onClose;
    Hide();
    if (onClose) onClose();
}

// So that a second tap, while the dialog fades, does nothing.
void ConfirmationUI::HandleVisibilityChanged(bool visible) {
    if (visible) return;
    _onConfirm = {};
    _onClose = {};
}
