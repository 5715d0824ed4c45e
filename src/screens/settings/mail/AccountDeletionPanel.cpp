/*
 * Stores the reason and works out the counter and the validity from it on demand, so one signal
 * refreshes both.
 */
#include "screens/settings/mail/AccountDeletionPanel.h"

AccountDeletionPanel::AccountDeletionPanel(int minSymbols, int maxSymbols)
    : _minSymbols(minSymbols), _maxSymbols(maxSymbols) {}

void AccountDeletionPanel::ValidateInput(const QString& text) {
    if (text == _message) return;
    _message = text;
    emit changed();
}

void AccountDeletionPanel::Reset() {
    ValidateInput({});
    // Raised even when the stored reason was already empty, unlike changed.
    emit cleared();
}

QString AccountDeletionPanel::SymbolCounter() const {
    return QString("(%1/%2)").arg(_message.size()).arg(_maxSymbols);
}

bool AccountDeletionPanel::Valid() const {
    // Both limits are themselves allowed lengths.
    return _message.size() >= _minSymbols && _message.size() <= _maxSymbols;
}
