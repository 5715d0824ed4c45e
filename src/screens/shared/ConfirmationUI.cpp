/*
 * Keeps two callbacks for the question on the screen and hands its texts and price to `Present`.
 * Confirming runs the action and leaves the hiding to it, closing hides first and then runs the
 * other callback, and both are dropped once the dialog is hidden.
 */
#include "screens/shared/ConfirmationUI.h"

#include "screens/currency/CurrencyIcon.h"

namespace {

// A currency other than diamonds and keys gives an empty icon.
QString PriceIconOf(CurrencyType currency) {
    const bool priced = currency == CurrencyType::Diamonds || currency == CurrencyType::Keys;
    return priced ? CurrencyIcon(currency) : QString();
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
    ConfirmationPanel::Confirm();
}

void ConfirmationUI::Close() {
    // Copied before `Hide`, since hiding empties the member in `HandleVisibilityChanged` and the
    // callback would be lost.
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
