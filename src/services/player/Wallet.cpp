/*
 * Turns each currency into the name of a global variable and reads or writes the balance there.
 * Payments and grants both end in `SetBalance`, which writes the variable first and then, for
 * diamonds and keys, the preferences and the analytics. The announcement takes another path: the
 * variable manager signals the write, and `OnVariableUpdated` turns it into `BalanceChanged`, so a
 * script's own write is announced in the same way.
 */
#include "services/player/Wallet.h"

#include "core/Log.h"
#include "device/Preferences.h"
#include "novel/state/VariableManager.h"
#include "services/foundation/Constants.h"
#include "services/player/GlobalValues.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerLinks.h"
#include "services/player/PlayerState.h"

namespace {

// The reverse lookup searches this list, so it has to agree with `VariableOf`: a currency named
// there but absent here would change without `BalanceChanged`.
constexpr CurrencyType kBalances[] = {CurrencyType::Diamonds, CurrencyType::Keys, CurrencyType::Magic};

// Empty for a currency without a balance.
QString VariableOf(CurrencyType currency) {
    if (currency == CurrencyType::Diamonds) return Constants::DiamondsAlias;
    if (currency == CurrencyType::Keys) return Constants::KeysAlias;
    return currency == CurrencyType::Magic ? Wallet::MagicKey : QString();
}

CurrencyType CurrencyOf(const QString& variable) {
    // `VariableOf` is the projection: the search compares the name that each currency maps to. Any
    // other variable ends as `None`, by which `OnVariableUpdated` ignores it.
    const auto* found = std::ranges::find(kBalances, variable, VariableOf);
    return found == std::end(kBalances) ? CurrencyType::None : *found;
}

// The magic belongs to one story, and so neither the cloud save nor the analytics look at it.
bool IsGameCurrency(CurrencyType currency) {
    return currency == CurrencyType::Diamonds || currency == CurrencyType::Keys;
}

int NumberIn(const QString& text) {
    return ParseInt(text).value_or(0);
}

}  // namespace

Wallet::Wallet(novel::VariableManager& variables, device::Preferences& preferences, ICurrencyReporter& reporter,
               ICustomSaves& saves)
    : _variables(variables), _preferences(preferences), _reporter(reporter), _saves(saves) {
    connect(&variables, &novel::VariableManager::OnVariableUpdated, this, &Wallet::OnVariableUpdated);
}

int Wallet::Balance(CurrencyType currency) const {
    const QString variable = VariableOf(currency);
    return variable.isEmpty() ? 0 : GlobalValues::ReadInt(_variables, variable);
}

bool Wallet::CanPay(Price price) const {
    // A negative amount fails both halves and is refused, since subtracting it would raise the
    // balance. An amount of 0 passes whatever the currency, even `None`.
    return price.amount == 0 || (price.amount > 0 && Balance(price.currency) >= price.amount);
}

bool Wallet::TryPay(Price price, const std::function<void()>& purchase) {
    if (!CanPay(price)) {
        Log::Info(Format("[Wallet] {0} {1} refused with a balance of {2}", price.amount, EnumName(price.currency),
                         Balance(price.currency)));
        return false;
    }
    // The charge comes before `purchase`, so a callback that reads the balance sees what is left:
    // 30 of 100 paid shows it 70.
    if (price.amount > 0) SetBalance(price.currency, Balance(price.currency) - price.amount);
    if (purchase) purchase();
    if (price.amount > 0 || purchase) _saves.SaveGlobalAsync(false);
    return true;
}

void Wallet::Grant(CurrencyType currency, int amount, GrantReason reason) {
    if (amount <= 0 || VariableOf(currency).isEmpty()) return;
    // Added in 64 bits, because an int could overflow: 2147483000 + 1000 is 2147484000, which the
    // next line cuts to 2147483647.
    const qint64 sum = qint64(Balance(currency)) + amount;
    SetBalance(currency, int(std::min<qint64>(sum, std::numeric_limits<int>::max())));
    Log::Info(Format("[Wallet] {0} {1} granted for {2}", amount, EnumName(currency), EnumName(reason)));
    emit Granted(currency, amount, reason);
    _saves.SaveGlobalAsync(false);
}

void Wallet::SetBalance(CurrencyType currency, int amount) {
    const QString variable = VariableOf(currency);
    if (variable.isEmpty()) return;
    GlobalValues::WriteInt(_variables, variable, amount);
    // Magic stops here, with its variable written but neither mirrored nor reported.
    if (!IsGameCurrency(currency)) return;
    // The cloud save compares this mirror with a downloaded save (see PlayerState).
    _preferences.SetInt(variable, amount);
    _reporter.UpdateCurrencyProps();
    // Comes after the write, so that the timer is decided with the new number of keys in place.
    if (currency == CurrencyType::Keys) PlayerState::TrySetFreeKeyTimer();
}

void Wallet::OnVariableUpdated(const novel::VariableUpdate& update) {
    const CurrencyType currency = CurrencyOf(update.name);
    if (currency == CurrencyType::None) return;
    // An absent or unreadable number counts as 0, so an update to 50 without an initial value is
    // announced as 0 to 50.
    emit BalanceChanged({currency, NumberIn(update.initialValue.value_or(QString())), NumberIn(update.value)});
}
