/*
 * Follows a special bonus from the operator's grant to the player's wallet on a stepped game, with
 * network failures on the way. A grant is picked up by the next launch, so the tests grant first,
 * launch again, and only then ask the popup. Claiming the last panel has the backend delete the
 * bonus, and the wallet is credited once that is confirmed. The fixture has launched once before a
 * test's body begins.
 */
#include "../../services/ServicesTest.h"
#include "cloud/PlayFabClient.h"
#include "drive/Operator.h"
#include "screens/bonus/GetSpecialBonusPopup.h"
#include "services/account/PlayFabDataService.h"
#include "services/bonus/SpecialBonusService.h"
#include "services/player/Wallet.h"

namespace {

class SpecialBonusTest : public testing::Test {
protected:
    SpecialBonusTest() { Launch(); }

    // Starts the game anew and brings it to the home scene. It returns once the bonus data has
    // arrived, because the popup's answer depends on that data. Balances are read again after it
    // where a test measures what one run pays.
    void Launch() {
        game.Recreate();
        game.clock.AdvanceUntil([this] { return game.Get<IRemoteConfigManager>().IsInitialized(); }, 10);
        Await(game.TheGame().Engine().InitializeAsync());
        game.Device().scenes.Load("Home");
        game.clock.AdvanceUntil([this] { return Bonus().IsDataReceived(); }, 10);
    }

    void Grant(int diamonds, int keys) { drive::GrantSpecialBonus(game, diamonds, keys); }

    SpecialBonusService& Bonus() { return game.Get<SpecialBonusService>(); }
    GetSpecialBonusPopup& Popup() { return *game.FindUI<GetSpecialBonusPopup>(); }
    int Balance(CurrencyType currency) { return game.Get<Wallet>().Balance(currency); }
    QString Current() { return Popup().property("current").toString(); }
    // Claims the panel on show once it has faded in, and lets it fade out.
    void Claim() {
        // The extra 0.1 carries the clock past the end of the fade; a tap during a fade is not
        // meant to count.
        game.clock.Advance(GetSpecialBonusPopup::FadeSeconds + 0.1);
        Popup().OnClaimPressed();
        Popup().OnClaimPressed();  // a second tap during the fade
        game.clock.Advance(GetSpecialBonusPopup::FadeSeconds + 0.1);
    }

    SteppedGame game{{.operatorToken = drive::kOperatorToken}};
};

TEST_F(SpecialBonusTest, EachCurrencyIsOfferedInTurnAndCreditedOnceAfterTheServerDeletedIt) {
    // An amount of zero gets no panel: 0 diamonds and 5 keys give the keys panel alone.
    const struct {
        int diamonds, keys;
        QStringList panels;
    } cases[] = {{10, 2, {"diamonds", "keys"}}, {0, 5, {"keys"}}, {7, 0, {"diamonds"}}};
    for (const auto& bonus : cases) {
        SCOPED_TRACE(bonus.panels.join(' ').toStdString());
        Grant(bonus.diamonds, bonus.keys);
        Launch();
        const int diamonds = Balance(CurrencyType::Diamonds);
        const int keys = Balance(CurrencyType::Keys);
        ASSERT_TRUE(Popup().CanBeShown());
        Popup().Show();
        for (const QString& panel : bonus.panels) {
            EXPECT_EQ(Current(), panel);
            EXPECT_TRUE(Popup().Visible());
            // Holds on the second panel too: with 10 diamonds and 2 keys, the diamonds have been
            // claimed by then but are still not credited.
            EXPECT_EQ(Balance(CurrencyType::Diamonds), diamonds);
            Claim();
        }
        game.clock.Advance(1);
        EXPECT_FALSE(Popup().Visible());
        EXPECT_EQ(Balance(CurrencyType::Diamonds), diamonds + bonus.diamonds);
        EXPECT_EQ(Balance(CurrencyType::Keys), keys + bonus.keys);

        // Closing again in the same run pays nothing, and the next run finds nothing to offer.
        Popup().Close();
        game.clock.Advance(1);
        EXPECT_EQ(Balance(CurrencyType::Diamonds), diamonds + bonus.diamonds);
        Launch();
        EXPECT_FALSE(Popup().CanBeShown());
    }
}

TEST_F(SpecialBonusTest, AFailedDeleteCreditsNothingAndLeavesTheBonusForTheNextRun) {
    Grant(10, 0);
    Launch();
    const int diamonds = Balance(CurrencyType::Diamonds);
    // Fails one script call, the delete that the claim leads to. It has to be set before the
    // claim.
    game.Network().Fail("ExecuteCloudScript", 1);
    Popup().Show();
    Claim();
    game.clock.Advance(1);
    EXPECT_FALSE(Popup().Visible());
    EXPECT_EQ(Balance(CurrencyType::Diamonds), diamonds);

    // The failure's handler went with it: a later script's answer credits nothing either.
    Await(game.Get<PlayFabDataService>().ExecuteCloudScript("GetSpecialBonus", nullptr));
    EXPECT_EQ(Balance(CurrencyType::Diamonds), diamonds);

    // The bonus is still on the backend, so a new run offers it and this time pays the 10.
    Launch();
    ASSERT_TRUE(Popup().CanBeShown());
    Popup().Show();
    Claim();
    game.clock.Advance(1);
    EXPECT_EQ(Balance(CurrencyType::Diamonds), diamonds + 10);
}

TEST_F(SpecialBonusTest, NoBonusOrOneOfNothingIsNeverOffered) {
    EXPECT_TRUE(Bonus().IsDataReceived());
    EXPECT_FALSE(Popup().CanBeShown());
    // A grant of nothing still reaches the backend, but must look to the popup like no grant at
    // all.
    Grant(0, 0);
    Launch();
    EXPECT_FALSE(Popup().CanBeShown());
}

TEST_F(SpecialBonusTest, ABonusThatTheBackendDeletedAsTheRunEndedIsCreditedOnceAtTheNextStart) {
    Grant(10, 2);
    Launch();
    const int diamonds = Balance(CurrencyType::Diamonds);
    const int keys = Balance(CurrencyType::Keys);
    // The answer to the delete never comes, though the backend has done it.
    game.Network().SetSilent(true);
    Popup().Show();
    Claim();
    Claim();
    game.Network().SetSilent(false);
    game.clock.Advance(1);
    EXPECT_EQ(Balance(CurrencyType::Diamonds), diamonds);
    // The test deletes the bonus itself, in place of the request that got no answer. The network
    // has to answer again before this, or the wait would not end well.
    ASSERT_TRUE(Await(game.Get<cloud::PlayFabClient>().ExecuteCloudScript(
        SpecialBonusService::CloudScript_SpecialBonusIssuedSuccessfully, Json())));

    // The first run credits what the last one left unpaid. The second expects the same totals, so
    // paying again, to diamonds + 20, would fail.
    for (int run = 0; run < 2; ++run) {
        Launch();
        game.clock.Advance(1);
        EXPECT_EQ(Balance(CurrencyType::Diamonds), diamonds + 10) << run;
        EXPECT_EQ(Balance(CurrencyType::Keys), keys + 2) << run;
        EXPECT_FALSE(Popup().CanBeShown());
    }
}

}  // namespace
