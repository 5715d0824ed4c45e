/*
 * Runs the wallet inside a launched game with known balances: 30 diamonds, 2 keys and 5 magic. The
 * fixture records the wallet's BalanceChanged and Granted signals, while Stored reads the global
 * save back from the device's data. The tests then compare three views of one action: the balance
 * in memory, the signals sent and the variables on disk.
 */
#include "novel/state/StateMap.h"
#include "novel/state/VariableManager.h"
#include "services/ServicesTest.h"
#include "services/player/GlobalValues.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/Wallet.h"

namespace {

using testing::ElementsAre;

class WalletTest : public ServicesTest {
protected:
    using Grant = std::tuple<CurrencyType, int, GrantReason>;

    // The order matters: the starting balances are set and saved before the signals are connected,
    // so changes and grants begin empty and hold just what a test itself causes.
    WalletTest() {
        Launch();
        PlayerState::SetDiamondsCount(30);
        PlayerState::SetKeysCount(2);
        TheWallet().SetBalance(CurrencyType::Magic, 5);
        Await(game.Get<ICustomSaves>().SaveGlobalAsync(false));
        QObject::connect(&TheWallet(), &Wallet::BalanceChanged,
                         [this](const BalanceChange& change) { changes << change; });
        QObject::connect(&TheWallet(), &Wallet::Granted, [this](CurrencyType currency, int amount, GrantReason reason) {
            grants << Grant{currency, amount, reason};
        });
    }

    Wallet& TheWallet() { return game.Get<Wallet>(); }

    // Names the saved variable that holds a currency's balance. Whatever is neither Magic nor Keys
    // falls through to the diamonds, so CurrencyType::None must not be passed here.
    static QString VariableOf(CurrencyType currency) {
        if (currency == CurrencyType::Magic) return Wallet::MagicKey;
        return currency == CurrencyType::Keys ? "G_Keys" : "G_Diamonds";
    }

    // The global variables on the disk once this frame has ended, for whatever asked for a save.
    novel::Variables Stored() {
        // Moves the game clock on so that a save requested during the test gets its frame. Without
        // it the file could still hold the state from before the action.
        game.clock.Advance(0.1);
        novel::Variables stored;
        game.Device().data.Read("saves/GlobalSave.json", [&](const QByteArray& bytes) {
            // When the file holds no global variables, value_or keeps the empty map, and a test
            // then fails on a missing value.
            stored = novel::VariableManager::GlobalVariablesOf(novel::StateMap::Parse(bytes)).value_or(stored);
            return true;
        });
        return stored;
    }

    QList<BalanceChange> changes;
    QList<Grant> grants;
};

TEST_F(WalletTest, ARefusedPriceChangesNothing) {
    const novel::Variables before = Stored();
    bool bought = false;
    // The first three prices are each one above the balance, as 31 diamonds against 30. The last
    // two have no currency or a negative amount, which must not pass as free or add to the
    // balance.
    for (const Price price : {Price{CurrencyType::Diamonds, 31},
                              {CurrencyType::Keys, 3},
                              {CurrencyType::Magic, 6},
                              {CurrencyType::None, 1},
                              {CurrencyType::Diamonds, -1}}) {
        EXPECT_FALSE(TheWallet().CanPay(price));
        EXPECT_FALSE(TheWallet().TryPay(price, [&] { bought = true; }));
    }
    EXPECT_FALSE(bought);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(PlayerState::DiamondsCount(), 30);
    EXPECT_EQ(PlayerState::KeysCount(), 2);
    EXPECT_EQ(TheWallet().Balance(CurrencyType::Magic), 5);
    EXPECT_EQ(Stored(), before);
}

TEST_F(WalletTest, APaidPriceAndWhatItBoughtReachTheDiskTogether) {
    // The first three prices each spend a whole balance, so every stored balance must read "0".
    // The last costs 0 keys once the keys are used up: it still succeeds and writes its flag.
    const struct {
        Price price;
        QString flag;
    } purchases[] = {{{CurrencyType::Diamonds, 30}, "G_Dance_1_IsBought"},
                     {{CurrencyType::Keys, 2}, "G_Book_1_Chapter_2_Unlocked"},
                     {{CurrencyType::Magic, 5}, "G_Spell_1_IsBought"},
                     {{CurrencyType::Keys, 0}, "G_Book_1_Chapter_3_Unlocked"}};
    for (const auto& [price, flag] : purchases) {
        SCOPED_TRACE(flag.toStdString());
        ASSERT_TRUE(TheWallet().TryPay(price, [&] { GlobalValues::WriteFlag(flag, true); }));
        const novel::Variables stored = Stored();
        EXPECT_EQ(stored.value(VariableOf(price.currency)), "0");
        EXPECT_EQ(stored.value(flag), "1");
    }
    // The cloud save compares the diamonds and keys with their mirrors on the device.
    EXPECT_EQ(game.Device().preferences.GetInt("G_Diamonds", -1), 0);
    EXPECT_EQ(game.Device().preferences.GetInt("G_Keys", -1), 0);
    // Four purchases give three changes, because the price of 0 moves no balance.
    EXPECT_THAT(changes,
                ElementsAre(BalanceChange{CurrencyType::Diamonds, 30, 0}, BalanceChange{CurrencyType::Keys, 2, 0},
                            BalanceChange{CurrencyType::Magic, 5, 0}));
}

TEST_F(WalletTest, AGrantIsReportedOnceWithItsReasonAndKept) {
    // Of these four grants just the first has both a real currency and a positive amount. The 0,
    // the -30 and the None must leave balances and signals alone.
    TheWallet().Grant(CurrencyType::Keys, 3, GrantReason::Tutorial);
    TheWallet().Grant(CurrencyType::Diamonds, 0, GrantReason::DailyTask);
    TheWallet().Grant(CurrencyType::Diamonds, -30, GrantReason::DailyTask);
    TheWallet().Grant(CurrencyType::None, 5, GrantReason::HeartHunt);
    // A script's own change is announced, but is no grant.
    GlobalValues::WriteInt(Wallet::MagicKey, 9);

    EXPECT_THAT(grants, ElementsAre(Grant{CurrencyType::Keys, 3, GrantReason::Tutorial}));
    // The keys go from 2 to 5 by the grant. The magic goes from 5 to 9 by writing its variable
    // directly, so the wallet also announces changes that did not pass through its own methods.
    EXPECT_THAT(changes,
                ElementsAre(BalanceChange{CurrencyType::Keys, 2, 5}, BalanceChange{CurrencyType::Magic, 5, 9}));
    EXPECT_EQ(Stored().value("G_Keys"), "5");
    EXPECT_EQ(PlayerState::DiamondsCount(), 30);
}

}  // namespace
