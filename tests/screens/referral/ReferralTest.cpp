/*
 * Checks how a referral code is pasted, entered and redeemed, and how its bonus is credited
 * exactly once although the backend may fail or not reply. The fixture does not launch the game; a
 * test does so itself, often more than once, because each launch logs in anew and asks the backend
 * for the bonus. Network failures have to be set up before the launch or the screen that makes the
 * calls. The balances build on the 50 diamonds a player starts with.
 */
#include "../../services/ServicesTest.h"
#include "cloud/PlayFabClient.h"
#include "core/Log.h"
#include "device/Device.h"
#include "screens/episode/EpisodeScreenUI.h"
#include "screens/referral/GetReferralRewardPopup.h"
#include "screens/referral/ReferralScreenUI.h"
#include "screens/settings/GameSettingsUI.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/player/PlayerState.h"
#include "ui/debug/DebugConsole.h"

namespace {

class ReferralTest : public ServicesTest {
protected:
    ReferralCodeAPI& Api() { return game.Get<ReferralCodeAPI>(); }
    GetReferralRewardPopup& Popup() { return *game.FindUI<GetReferralRewardPopup>(); }
    EpisodeScreenUI& Episode() { return *game.FindUI<EpisodeScreenUI>(); }

    // Another player redeems the code through this game's client, which the next launch logs in as its own again.
    void RedeemAsAFriend(const QString& code) {
        // The login replaces the player's own on the shared client, so launch again before using
        // the player's data.
        auto& playFab = game.Get<cloud::PlayFabClient>();
        ASSERT_TRUE(Await(playFab.LoginWithCustomID("friend")));
        const auto reply = Await(playFab.ExecuteCloudScript("RedeemReferral", {{"referralCode", code.toStdString()}}));
        // The script reports success by a null value; a reply with anything in it means that the
        // code was not redeemed.
        ASSERT_TRUE(reply && reply.Value().is_null());
    }

    void ShowEpisodeScreen() {
        // Hidden first, so that each call opens the screen anew even if it is showing already.
        // That opening is what offers a waiting bonus.
        Episode().Hide();
        Episode().Show();
        game.clock.Advance(1);
    }
};

TEST(ReferralProgress, TheStepsBetweenMilestonesAreEvenAndTheBarStopsAtItsEnds) {
    const QList<ReferralRewardItem> milestones{{1, 10}, {5, 20}, {10, 30}};
    // One entry for each referral, with n referrals at index n - 1. Only the milestones 1, 5 and
    // 10 are filled; the zeros between them are left to be interpolated.
    QList<double> table(10, 0.0);
    table[0] = 0.1;
    table[4] = 0.5;
    table[9] = 1.0;
    // Three referrals lie halfway from 1 (0.1) to 5 (0.5), which gives 0.3. Six are one step of
    // five from 0.5 to 1.0, which gives 0.6. Twelve go past the last milestone and stay at 1.
    const struct {
        int referrals;
        double shown;
    } cases[] = {{0, 0}, {1, 0.1}, {3, 0.3}, {6, 0.6}, {9, 0.9}, {10, 1}, {12, 1}};
    for (const auto& [referrals, shown] : cases) {
        ReferralProgress progress(table);
        progress.SetValueReferralsCount(referrals, milestones);
        EXPECT_NEAR(progress.Value(), shown, 1e-9) << referrals;
    }
    // The layout spaces the milestones evenly whatever their counts: three of them stand at one,
    // two and three thirds, at the indices 0, 4 and 9.
    EXPECT_EQ(ReferralProgress::LaidOutFor(milestones), (QList<double>{1. / 3, 0, 0, 0, 2. / 3, 0, 0, 0, 0, 1}));
}

TEST(ReferralScreen, PastingTakesOnlyAWordOfCapitalsAndDigits) {
    // Words such as Enter and Rewards fail by their small letters, and a single capital is too
    // short to be a code. Text without a code gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"Enter my code 9B13839F175E9963 under Rewards", "9B13839F175E9963"},
        {"join me at once", ""},
        {"A lone capital, then AB", "AB"},
        {"", ""},
    };
    for (const auto& [clipboard, code] : cases) EXPECT_EQ(ReferralScreenUI::CodeIn(clipboard), code) << clipboard;
}

TEST_F(ReferralTest, AFailedFetchIsNoWrongCodeAndOpeningTheScreenFetchesAgain) {
    Launch();
    // The start asks for the referral data and the special bonus, each by a cloud script: both fail.
    game.Network().Fail("ExecuteCloudScript", 2);
    // Launched a first time without trouble, so the two failures fall on the calls of this start.
    Launch();
    int invalid = 0;
    QObject::connect(&Api(), &ReferralCodeAPI::CodeInvalid, [&] { ++invalid; });
    game.clock.Advance(2);
    EXPECT_FALSE(Api().Data());
    // Both failures are used up by now, so the fetch that opening the screen makes gets through.
    game.FindUI<ReferralScreenUI>()->Show();
    game.clock.Advance(2);
    EXPECT_TRUE(Api().Data());
    // Counted over the failed fetch and the good one: neither may be reported to the player as a
    // wrong code.
    EXPECT_EQ(invalid, 0);
}

TEST_F(ReferralTest, TheBonusIsCreditedOnceTheBackendDeletedItAndAFailedDeleteOffersItAgain) {
    Launch();
    const QString owner = Api().OwnerReferralCode();
    RedeemAsAFriend(owner);
    // Logs in as the player again and fetches the bonus that the friend's redeeming has earned.
    Launch();
    game.clock.Advance(2);
    ASSERT_EQ(Api().ReferralBonus(), 20);

    // The next script call is the delete that opening the episode screen sends, so that is the one
    // to fail.
    game.Network().Fail("ExecuteCloudScript", 1);
    ShowEpisodeScreen();
    EXPECT_TRUE(Popup().Visible());
    EXPECT_EQ(Popup().property("getButtonText"), "Get 20 Diamonds");
    EXPECT_EQ(PlayerState::DiamondsCount(), 50) << "nothing is credited before the backend confirms";
    Popup().Close();

    ShowEpisodeScreen();
    Api().IssueReward({});  // a second request while the first is under way pays nothing more
    game.clock.Advance(1);
    // The starting 50 and the bonus of 20, paid once although it was asked for twice.
    EXPECT_EQ(PlayerState::DiamondsCount(), 70);
    // The credit is in already, so the button only brings the currency bar in; the balance at the
    // end is still 70 after two presses.
    Popup().GetReward();
    Popup().GetReward();
    game.clock.Advance(0.5);
    EXPECT_GT(Episode().CurrencyBar()->property("shift").toDouble(), 0);
    game.clock.Advance(5);
    EXPECT_EQ(Episode().CurrencyBar()->property("shift").toDouble(), 0);

    Popup().Hide();
    ShowEpisodeScreen();
    EXPECT_FALSE(Popup().Visible());
    // A new launch asks the backend again, so the 0 below is its answer and not something left
    // over from this run.
    Launch();
    game.clock.Advance(2);
    EXPECT_EQ(Api().ReferralBonus(), 0) << "the backend has deleted what it had reported";
    EXPECT_EQ(PlayerState::DiamondsCount(), 70);
}

TEST_F(ReferralTest, ABonusThatTheBackendDeletedAsTheRunEndedIsCreditedOnceAtTheNextStart) {
    Launch();
    RedeemAsAFriend(Api().OwnerReferralCode());
    Launch();
    game.clock.Advance(2);
    ASSERT_EQ(Api().ReferralBonus(), 20);
    // The answer to the delete never comes, though the backend has done it.
    game.Network().SetSilent(true);
    // Opening the screen sends the delete, but with the network silent no confirmation arrives and
    // the balance stays at 50.
    ShowEpisodeScreen();
    game.Network().SetSilent(false);
    game.clock.Advance(1);
    EXPECT_EQ(PlayerState::DiamondsCount(), 50);
    // Runs the delete directly, which leaves the backend as if it had carried out the unanswered
    // request: it has no bonus left to report.
    ASSERT_TRUE(Await(game.Get<cloud::PlayFabClient>().ExecuteCloudScript(
        ReferralCodeAPI::CloudScriptFunction_RewardIssuedSuccessfully, Json())));

    // The first start has to raise 50 to 70 although the backend reports no bonus; the second
    // shows that the credit is not repeated.
    for (int run = 0; run < 2; ++run) {
        Launch();
        game.clock.Advance(2);
        EXPECT_EQ(PlayerState::DiamondsCount(), 70) << run;
        EXPECT_EQ(Api().ReferralBonus(), 0);
    }
}

// However it is typed, the debug access code starts the console, every time, and never reaches the backend or the log.
TEST_F(ReferralTest, TheDebugAccessCodeStartsTheConsoleAndIsNeverSentOrLoggedWithBlanksAroundItEither) {
    // Created before the launch, so it collects what is logged from the start on.
    const Log::Collector log;
    Launch();
    game.clock.Advance(2);
    auto& screen = *game.FindUI<ReferralScreenUI>();
    auto& console = game.Get<ui::DebugConsole>();
    int starts = 0;
    QObject::connect(&console, &ui::DebugConsole::OnStarted, [&] { ++starts; });
    EXPECT_FALSE(console.IsInitialized()) << "a release build starts it only by the code";

    const QStringList entries = {"quorbelzintavy", " quorbelzintavy", "quorbelzintavy \n"};
    for (const QString& entered : entries) {
        // Drops the calls recorded so far, so that the search below covers this entry alone.
        game.Network().Forget();
        screen.setProperty("code", entered);
        screen.OnTryAgainClick();
        game.clock.Advance(2);
        for (const auto& call : game.Network().Calls())
            EXPECT_FALSE(call.request.body.contains("quorbelzintavy")) << entered.toStdString();
        EXPECT_TRUE(console.IsInitialized()) << entered.toStdString();
    }
    // The console stays initialized after the first entry, so only the signal shows that each
    // later entry starts it again.
    EXPECT_EQ(starts, entries.size());
    EXPECT_FALSE(log.Contains("quorbelzintavy"));
}

// From the settings the screen takes their place and leaving it leads back to them; opened from anywhere else, leaving
// it leads nowhere but back beneath.
TEST_F(ReferralTest, OpenedFromTheSettingsTheScreenLeadsBackToThem) {
    Launch();
    // The events read at the end are delivered only with analytics started.
    StartAnalytics();
    auto& settings = *game.FindUI<GameSettingsUI>();
    auto& screen = *game.FindUI<ReferralScreenUI>();
    settings.Show();
    settings.Referral()->OnClick();
    game.clock.Advance(1);
    EXPECT_FALSE(settings.Visible());
    EXPECT_TRUE(screen.Visible());
    screen.Close();
    game.clock.Advance(1);
    EXPECT_FALSE(screen.Visible());
    EXPECT_TRUE(settings.Visible());

    // The second visit starts with the settings hidden, and shows that the screen does not
    // remember where it was opened from the time before.
    settings.Hide();
    screen.Show();
    screen.Close();
    game.clock.Advance(3);
    EXPECT_FALSE(settings.Visible());
    const auto pressed = game.Network().DeliveredEvents("rp_setting_pressed");
    // Only the button in the settings sends this event; opening the screen directly does not.
    // Leaving it sends rp_back both times.
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed[0].value("balance_diamonds"), "50");
    EXPECT_EQ(game.Network().DeliveredEvents("rp_back").size(), 2);
}

// The paste button comes and goes with the phone's keyboard, while the field is empty and the clipboard holds text.
TEST_F(ReferralTest, ThePasteButtonComesAndGoesWithTheKeyboard) {
    Launch();
    auto& screen = *game.FindUI<ReferralScreenUI>();
    const auto pasteShown = [&] { return screen.property("pasteShown").toBool(); };
    screen.Show();
    game.Device().clipboard.SetText({});
    screen.OnKeyboardVisibleChanged(true);
    EXPECT_FALSE(pasteShown()) << "nothing to paste";
    game.Device().clipboard.SetText("Enter my code AB12 under Rewards");
    // The button is decided when the keyboard reports itself, so the report is repeated after each
    // change of the clipboard or the field.
    screen.OnKeyboardVisibleChanged(true);
    EXPECT_TRUE(pasteShown());
    screen.OnKeyboardVisibleChanged(false);
    EXPECT_FALSE(pasteShown());
    screen.setProperty("code", "C");
    screen.OnKeyboardVisibleChanged(true);
    EXPECT_FALSE(pasteShown()) << "a code is typed already";
}

}  // namespace
