#include "screens/playback/header/MagicDisplay.h"

#include "novel/Engine.h"
#include "novel/state/VariableManager.h"
#include "services/analytics/StorySenders.h"
#include "services/player/Balances.h"

void MagicDisplay::Start() {
    connect(&novel::Get<novel::VariableManager>(), &novel::VariableManager::OnVariableUpdated, this,
            [this](const novel::VariableUpdate& update) {
                if (update.name == Balances::MagicAmountKey) emit changed();
            });
}

int MagicDisplay::Amount() const {
    return Balances::Of(CurrencyType::Magic);
}

void MagicDisplay::HandleVisibilityChanged(bool visible) {
    if (!visible) return;
    // A save that has been read since brings its balance without an update.
    emit changed();
    MagikAnalytics::SendShown(Amount());
}
