// The player's balances, and the one way in which they go up or down: a price is paid together with what it buys, or
// refused; an amount is granted for a reason.
//
// Callers may rely on this:
// - A price is charged only when the balance covers it, so no charge leaves a balance below zero; a refusal changes
//   nothing, and the caller answers it (most with the not-enough popup).
// - The charge and what it bought are in one global save, asked for after both. Uploading that save stays the
//   caller's, since not every purchase is sent.
// - A grant asks for the global save too. That is written at the end of the frame, so what the caller records beside
//   the grant in the same frame is kept with it.
// - Every change of the diamonds or the keys updates the analytics' currency properties once, and every change of a
//   balance variable, whoever wrote it (a script, say), is announced once by `BalanceChanged`.
#pragma once

#include <functional>

#include "core/Enum.h"
#include "novel/Service.h"
#include "services/foundation/CurrencyType.h"

struct ICurrencyReporter;
class ICustomSaves;
namespace device {
class Preferences;
}
namespace novel {
class VariableManager;
struct VariableUpdate;
}  // namespace novel

struct Price {
    CurrencyType currency = CurrencyType::None;
    int amount = 0;
    bool operator==(const Price&) const = default;
};

// Why a balance grows. Its name is what the log says.
enum class GrantReason {
    Tutorial,
    GalleryBonus,
    Achievements,
    DailyTask,
    HeartHunt,
    SocialLink,
    AdReward,
    FortuneWheel,
    ReferralBonus,
    SpecialBonus,
    FreeDiamonds,
    StoryLike,
    // A place of a finished league week.
    LeagueReward,
    // The story quiz, answered to its last card.
    StoryQuiz,
    // A tester's balance, set in the debug console.
    DebugConsole
};
NAMED_ENUM(GrantReason, Tutorial, GalleryBonus, Achievements, DailyTask, HeartHunt, SocialLink, AdReward, FortuneWheel,
           ReferralBonus, SpecialBonus, FreeDiamonds, StoryLike, LeagueReward, StoryQuiz, DebugConsole)

struct BalanceChange {
    CurrencyType currency = CurrencyType::None;
    int before = 0;
    int after = 0;
    bool operator==(const BalanceChange&) const = default;
};

class Wallet : public novel::Service {
    Q_OBJECT
public:
    // The variable of the magic that one story gives and takes in its own scripts.
    static constexpr auto MagicKey = "G_Glimmer_Magic";

    Wallet(novel::VariableManager& variables, device::Preferences& preferences, ICurrencyReporter& reporter,
           ICustomSaves& saves);

    // 0 for a currency that has no balance.
    int Balance(CurrencyType currency) const;
    // A price of nothing can always be paid, any other only from a balance that covers it.
    bool CanPay(Price price) const;
    // Charges the price, has `purchase` record what it bought, and asks for the global save. A price of nothing charges
    // nothing, and saves only when something was bought. False, with nothing changed, when the price cannot be paid.
    [[nodiscard]] bool TryPay(Price price, const std::function<void()>& purchase = {});
    // Adds a positive amount to a balance, and asks for the global save; any other amount is ignored.
    void Grant(CurrencyType currency, int amount, GrantReason reason);
    // Puts a balance as it is given, outside the rules above: for what restores one, through the PlayerState setters.
    void SetBalance(CurrencyType currency, int amount);

signals:
    void BalanceChanged(const BalanceChange& change);
    // Once for each grant.
    void Granted(CurrencyType currency, int amount, GrantReason reason);

private:
    void OnVariableUpdated(const novel::VariableUpdate& update);

    novel::VariableManager& _variables;
    device::Preferences& _preferences;
    ICurrencyReporter& _reporter;
    ICustomSaves& _saves;
};
