#include "screens/playback/header/MagicDisplay.h"

#include "services/analytics/StorySenders.h"
#include "services/player/Wallet.h"

void MagicDisplay::Start() {
    connect(&_wallet, &Wallet::BalanceChanged, this, [this](const BalanceChange& change) {
        if (change.currency == CurrencyType::Magic) emit changed();
    });
}

int MagicDisplay::Amount() const {
    return _wallet.Balance(CurrencyType::Magic);
}

void MagicDisplay::HandleVisibilityChanged(bool visible) {
    if (!visible) return;
    // A save that has been read since brings its balance without an update.
    emit changed();
    MagikAnalytics::SendShown(Amount());
}
