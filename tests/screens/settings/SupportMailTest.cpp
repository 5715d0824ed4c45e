/*
 * Checks the mails and pages that the settings hand to the platform, and the two popups that send
 * mail: the account deletion form and the request for feedback. SetUp writes the addresses and
 * length limits before launching, since the game takes them from that configuration. LoadUrl
 * builds each mailto link, the platform records it, and Opened returns what was recorded and
 * clears it, so each check sees only what happened since the one before. The popup tests go
 * through the same path and add the rules for input, steps and repeated showings.
 */
#include "../../services/ServicesTest.h"
#include "device/Preferences.h"
#include "screens/settings/mail/AccountDeletionUI.h"
#include "screens/settings/mail/FeedbackPopup.h"
#include "screens/settings/mail/LoadUrl.h"
#include "screens/settings/mail/SupportConfiguration.h"
#include "screens/start/StartUI_Load.h"
#include "screens/startpopups/RateUsPopup.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/analytics/DeviceInfo.h"
#include "services/foundation/Constants.h"
#include "services/player/PlayerLinks.h"
#include "services/player/PlayerState.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// An account with an empty id, as before a login. It lets a second LoadUrl run logged out while
// the game itself stays logged in.
struct NoLogin : IPlayerAccount {
    QString PlayFabId() const override { return {}; }
};

class SupportMailTest : public ServicesTest {
protected:
    void SetUp() override {
        content.Write("Configs/SupportConfiguration.json",
                      R"({"supportAddress": "desk@mail.example", "supportButtonAddress": "play@mail.example",
                          "deletionMinSymbols": 10, "deletionMaxSymbols": 500})");
        Launch();
        game.platform.links.hasBrowser = true;
    }

    // What was handed to the mail program since the last call.
    QStringList Opened() { return std::exchange(game.platform.links.opened, {}); }

    static QString Escaped(const QString& text) { return LoadUrl::MyEscapeURL(text); }
    QString DeviceId() { return DeviceInfo::UniqueDeviceId(); }
    QString CloudId() { return game.Get<IPlayerAccount>().PlayFabId(); }

    // Counts every delivery of the event since the test began, not since the last call.
    qsizetype Sent(const QString& event) {
        game.clock.Advance(3);
        return game.Network().DeliveredEvents(event).size();
    }

    LoadUrl& Load() { return game.Get<LoadUrl>(); }
};

TEST_F(SupportMailTest, EscapingWritesABlankAsPercentTwentyAndEverythingElseAsUtf8) {
    // The plus sign must become %2B, as a bare one could be read as a blank. A newline is %0A, ü
    // takes two bytes (C3 BC) and € takes three (E2 82 AC).
    EXPECT_EQ(LoadUrl::MyEscapeURL("a b+c&d=e\nü€"), "a%20b%2Bc%26d%3De%0A%C3%BC%E2%82%AC");
}

TEST_F(SupportMailTest, EachMailGoesToItsAddressWithTheDeviceAndTheCloudIdOnlyOnceLoggedIn) {
    ASSERT_FALSE(CloudId().isEmpty());
    // The device id follows a line break, and the cloud id stands on a labelled line between two.
    // Both ids go in as they are, which matches only while they hold no characters that escaping
    // would change.
    const QString device = "%0A" + DeviceId();
    const QString cloud = "%0ACloud%20ID%3A%20" + CloudId() + "%0A";
    const QString subject = "Vantorel%20Devezuz%3A%20Doraze%20Rirar";
    NoLogin noLogin;
    // Shares the browser and the configurations of the game and differs only in the account, so
    // its mails land in the same list and any difference in them comes from the missing login.
    LoadUrl loggedOut(game.Get<device::Browser>(), noLogin, game.Get<SupportConfiguration>(),
                      game.Get<StartConfiguration>(), game.Get<RateUsConfiguration>());

    // Plain support mail goes to supportButtonAddress unless the caller names another address,
    // while feedback and deletion requests go to supportAddress. In a deletion request the reason
    // and a line break come before the ids, so an empty reason leaves two breaks in front of the
    // device id.
    const std::tuple<std::function<void()>, QString> cases[] = {
        {[&] { Load().MailSupport(); }, "mailto:play@mail.example?subject=" + subject + "&body=" + device + cloud},
        {[&] { Load().MailSupport("other@mail.example"); },
         "mailto:other@mail.example?subject=" + subject + "&body=" + device + cloud},
        {[&] { loggedOut.MailSupport(); }, "mailto:play@mail.example?subject=" + subject + "&body=" + device},
        {[&] { Load().MailFeedback("reader+1@mail.example"); },
         "mailto:desk@mail.example?subject=FeedBack&body=" + device + cloud +
             "FeedBack%20email%3A%20reader%2B1%40mail.example%0A"},
        // Without a cloud id support could not answer, and the address is left out.
        {[&] { loggedOut.MailFeedback("reader@mail.example"); },
         "mailto:desk@mail.example?subject=FeedBack&body=" + device},
        {[&] { Load().AccountDeletionRequest("Ich höre auf, tschüss"); },
         "mailto:desk@mail.example?subject=" + subject +
             ".%20Account%20deletion%20request&body=" + "Ich%20h%C3%B6re%20auf%2C%20tsch%C3%BCss%0A" + device + cloud},
        {[&] { loggedOut.AccountDeletionRequest(""); },
         "mailto:desk@mail.example?subject=" + subject + ".%20Account%20deletion%20request&body=%0A" + device},
    };
    for (const auto& [send, url] : cases) {
        send();
        EXPECT_THAT(Opened(), ElementsAre(url));
        EXPECT_TRUE(game.log.Contains("Mail prepared: " + url)) << url.toStdString();
    }
}

TEST_F(SupportMailTest, ThePagesAreTheOnesOfTheStartAndTheStore) {
    // The three pages are opened in this order, and the comparison below depends on it.
    Load().OpenPrivacyPolicy();
    Load().OpenTermsOfUse();
    Load().OpenStorePage();
    EXPECT_THAT(Opened(), ElementsAre(game.Get<StartConfiguration>().privacyPolicyUrl,
                                      game.Get<StartConfiguration>().termsOfUseUrl,
                                      game.Get<RateUsConfiguration>().storePageUrl));
}

TEST_F(SupportMailTest, TheDeletionFormTakesAReasonOfTheConfiguredLengthInUtf16Units) {
    AccountDeletionPanel& form = *game.FindUI<AccountDeletionUI>()->DeleteForm();
    // Both limits belong to the valid range: 10 and 500 pass, 9 and 501 don't. The counter goes on
    // counting past the maximum, and an emoji weighs two because it lies outside the range that
    // one UTF-16 unit covers.
    const std::tuple<QString, QString, bool> cases[] = {
        {QString(9, 'a'), "(9/500)", false},
        {QString(10, 'a'), "(10/500)", true},
        {QString(500, 'a'), "(500/500)", true},
        {QString(501, 'a'), "(501/500)", false},
        // Five emoji are ten units.
        {QString("😀").repeated(5), "(10/500)", true},
    };
    for (const auto& [text, counter, valid] : cases) {
        form.ValidateInput(text);
        EXPECT_EQ(form.SymbolCounter(), counter);
        EXPECT_EQ(form.Valid(), valid) << counter.toStdString();
    }
}

TEST_F(SupportMailTest, TheDeletionMailCarriesTheReasonAndEveryShowingStartsAtTheConfirmationWithAnEmptyForm) {
    auto& deletion = *game.FindUI<AccountDeletionUI>();
    AccountDeletionPanel& form = *deletion.DeleteForm();
    using Step = AccountDeletionUI::Step;

    // Left in the middle of the form, and shown again.
    deletion.Show();
    deletion.ShowDeleteForm();
    // Long enough to be valid at 20 characters, so the checks after the next showing can tell a
    // cleared form from one that was never filled in.
    form.ValidateInput("I found another game");
    deletion.Close();
    game.clock.Advance(1);
    // Close alone isn't enough to judge by: the step and the form are checked after a new Show,
    // which has to bring back the confirmation.
    deletion.Show();
    EXPECT_EQ(deletion.CurrentStep(), Step::DeleteConfirmation);
    EXPECT_EQ(form.Message(), "");
    EXPECT_FALSE(form.Valid());

    deletion.ShowDeleteForm();
    ASSERT_EQ(deletion.CurrentStep(), Step::DeleteForm);
    // Nine characters, one below the configured minimum: the submit is refused, the form stays
    // open and no mail goes out.
    form.ValidateInput("Too short");
    deletion.SubmitDeletionRequest();
    EXPECT_EQ(deletion.CurrentStep(), Step::DeleteForm);
    EXPECT_THAT(Opened(), IsEmpty());

    form.ValidateInput("Please delete everything");
    deletion.SubmitDeletionRequest();
    EXPECT_EQ(deletion.CurrentStep(), Step::AfterDeletion);
    const QStringList opened = Opened();
    ASSERT_EQ(opened.size(), 1);
    // The first break ends the reason, the second comes before the device id.
    EXPECT_TRUE(opened[0].contains("&body=Please%20delete%20everything%0A%0A")) << opened[0].toStdString();
    // Sending clears the reason straight away, without waiting for the popup to close or to be
    // shown again.
    EXPECT_EQ(form.Message(), "");
    deletion.Close();
    game.clock.Advance(1);
    EXPECT_FALSE(deletion.Visible());
}

TEST_F(SupportMailTest, FeedbackTakesOnlyAnAddressThatCanBeWrittenTo) {
    // The accepted addresses have one @ with text before it and, after it, a domain with text on
    // both sides of a dot. Blanks and tabs are refused wherever they stand, also at the end.
    const std::pair<QString, bool> cases[] = {
        {"reader@mail.example", true},
        {"a@b.c", true},
        {"a.b@c.d.e", true},
        {"", false},
        {"reader", false},
        {"@mail.example", false},
        {"reader@", false},
        {"reader@mail", false},
        {"reader@mail.", false},
        {"reader@.example", false},
        {"a@b@c.d", false},
        {"read er@mail.example", false},
        {"reader@mail.example\t", false},
    };
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(FeedbackPopup::IsValidAddress(address), valid) << address.toStdString();
}

TEST_F(SupportMailTest, FeedbackMailsOnlyAValidAddressAndEachWayOutPutsTheNextAskingOff) {
    StartAnalytics();
    auto& feedback = *game.FindUI<FeedbackPopup>();
    // The popup isn't due yet, but Show opens it regardless: whoever calls Show has to ask
    // CanBeShown first.
    EXPECT_FALSE(feedback.CanBeShown());
    // The delay is stored as the launch count at which asking may resume, not as a distance. After
    // 1 launch, "maybe later" gives 4 and closing gives 100000, in effect for good.
    const int launches = game.Device().preferences.GetInt(Constants::LaunchesCount);

    feedback.Show();
    // There is no dot after the @, so the press sends nothing and the popup stays open for a
    // correction.
    feedback.SetAddress("reader@mail");
    feedback.OnMailButtonClick();
    EXPECT_TRUE(feedback.Visible());
    feedback.SetAddress("reader@mail.example");
    feedback.OnMailButtonClick();
    EXPECT_FALSE(feedback.Visible());
    EXPECT_EQ(game.Device().preferences.GetInt("feedback_popup_pressed"), 1);
    const QStringList opened = Opened();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith("FeedBack%20email%3A%20reader%40mail.example%0A")) << opened[0].toStdString();

    feedback.Show();
    feedback.OnMaybeLaterClick();
    EXPECT_EQ(PlayerState::FeedbackPopupDelay(), launches + 3);
    feedback.Show();
    feedback.OnCloseButtonClick();
    EXPECT_EQ(PlayerState::FeedbackPopupDelay(), launches + 99999);
    EXPECT_FALSE(feedback.Visible());

    // Three showings, each left in a different way. The refused press counts neither as a press
    // nor as a way out.
    EXPECT_EQ(Sent("feedback_popup_shown"), 3);
    EXPECT_EQ(Sent("feedback_popup_pressed"), 1);
    EXPECT_EQ(Sent("feedback_popup_later"), 1);
    EXPECT_EQ(Sent("feedback_popup_close"), 1);
}

}  // namespace
