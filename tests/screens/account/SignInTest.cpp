/*
 * Signs in and out through the social panel of the player's profile, by taps and typing written as
 * drive lines, and checks the panel, the reported events and whose progress is kept. SetUp brings
 * each test past the first launch and down to the panel. Accounts, consent and passwords are kept
 * by LocalAccounts, so what one step creates is there for the next: a name used once is an
 * existing account later in the same test. Events are checked through the drive lines and by
 * counting lines of the game's log.
 */
#include "drive/Commands.h"
#include "drive/FirstLaunchQuiz.h"
#include "screens/account/SocialSignInPanels.h"
#include "screens/profile/own/PlayerProfileUI.h"
#include "services/account/LocalAccounts.h"
#include "services/messages/IMessageReceiver.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/progress/gallery/GalleryService.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "services/social/SocialProfilesService.h"
#include "support/Testing.h"

namespace {

// The panel closes the player's own profile.
const QString kToPanel = "tap profileTab; wheel profileScroll 0 -20";

// A failure names the lines.
void Play(drive::Playthrough& play, const QString& lines) {
    try {
        drive::ExecuteAll(play, lines);
    } catch (const std::exception& error) {
        throw Error(Format("{0}: {1}", lines, error));
    }
}

class SignInTest : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before the playthrough makes its window, which is why play is an optional
        // filled here and not a plain member.
        ui::GameWindow::PrepareProcess();
        play.emplace(GameOptions{}, QSize(432, 936));
        play->Relaunch(false);
        Play(*play,
             "tap acceptTerms; tap allowNotifications; " + kPassFirstLaunchQuiz + "; gone startScreen; " + kToPanel);
    }

    // Game, profile and panel are looked up anew at each call, since tests restart the game or
    // change the device in between; a reference kept across such a step could outlive its object.
    SteppedGame& Game() { return play->Stepped(); }
    PlayerProfileUI& Profile() { return *Game().FindUI<PlayerProfileUI>(); }
    SocialSignInPanel& Panel() { return Profile().SocialPanel(); }

    // The taps of a first sign-in with a new account.
    void SignInNew(const QString& network, const QString& name) {
        // In a raw string \n stays two characters, which the drive line turns into the key. It
        // ends the name and leads on to the password, which is typed without a tap on its field.
        Play(*play, Format(R"(tap signIn{0}; tap accountName; type "{1}\n"; type "a password"; tap submitAccount)",
                           network, name));
        Play(*play, "tap allowAccount; gone signInSheet; wait signOut" + network);
    }

    qsizetype Sent(const QString& eventName) {
        // The comma ends the name, so that an event whose longer name begins the same way is not
        // counted. The count runs over the whole log, not from the last call.
        return Game().log.Lines(Log::Level::Info).filter("eventName: " + eventName + ",").size();
    }

    std::optional<drive::Playthrough> play;
};

// The whole state of the panel as one value, so that a step is checked by one comparison and a
// mismatch prints both sides through PrintTo.
struct Look {
    bool linked;
    bool googleShown, googleLinked;
    bool facebookShown, facebookLinked;
    QString googleText, facebookText;
    bool operator==(const Look&) const = default;
    friend void PrintTo(const Look& look, std::ostream* out) {
        *out << look.linked << ' ' << look.googleShown << look.googleLinked << ' ' << look.facebookShown
             << look.facebookLinked << ' ' << look.googleText.toStdString() << ", " << look.facebookText.toStdString();
    }
};

TEST_F(SignInTest, ThePanelOffersOnlyTheNetworkThatTheAccountIsLinkedTo) {
    const auto look = [this] {
        const SocialSignInButton& google = *Panel().Button(Socials::Google);
        const SocialSignInButton& facebook = *Panel().Button(Socials::Facebook);
        return Look{Panel().IsLinked(),  google.IsShown(), google.IsLinked(), facebook.IsShown(),
                    facebook.IsLinked(), google.Text(),    facebook.Text()};
    };
    const QString signIn = "Sign in with ";
    const QString signedIn = "Signed in with ";
    // The steps build on each other and cannot be reordered: the sign-out needs the Google account
    // of the step before. An empty step looks at the start, "google" and "facebook" stand for a
    // whole sign-in, and the rest are drive lines. While one network is linked, the other one's
    // button is hidden.
    const std::pair<QString, Look> steps[] = {
        {"", {false, true, false, true, false, signIn + "Google", signIn + "Facebook"}},
        {"google", {true, true, true, false, false, signedIn + "Google", signIn + "Facebook"}},
        {"tap signOutGoogle; wait signInFacebook",
         {false, true, false, true, false, signIn + "Google", signIn + "Facebook"}},
        {"facebook", {true, false, false, true, true, signIn + "Google", signedIn + "Facebook"}},
        // Inside a story no network is offered. The story's pictures are let finish loading: a game closed while
        // they decode leaves the decoders' answers behind.
        {"open 2 1; advance 2", {true, false, false, false, true, signIn + "Google", signedIn + "Facebook"}},
    };
    for (const auto& [step, expected] : steps) {
        SCOPED_TRACE(step.toStdString());
        if (step == "google" || step == "facebook") {
            SignInNew(step == "google" ? "Google" : "Facebook", "Ada");
        } else if (!step.isEmpty()) {
            Play(*play, step);
        }
        // Each sign-in and sign-out has refreshed the panel, and so has the story's scene.
        EXPECT_EQ(look(), expected);
        // Being linked and being offered are separate: in the story the account stays linked to
        // Facebook, but the panel is not offered.
        EXPECT_EQ(Panel().IsOffered(), !step.startsWith("open"));
        // The profile draws the name that the first account brought.
        EXPECT_EQ(Profile().property("playerName").toString(), step.isEmpty() ? "Your name" : "Ada");
    }
}

TEST_F(SignInTest, EachAttemptIsReportedOnceWithWhereThePanelSits) {
    // A double tap must start one attempt, and cancelling it counts as a failed one.
    Play(*play, "doubletap signInGoogle; wait accountName; tap cancelSignIn; gone signInSheet");
    Play(*play, "expect event sign_in_failed sign_in_type=google first_launch=true from=player_profile");
    EXPECT_EQ(Sent("sign_in_pressed"), 1);
    EXPECT_EQ(Sent("sign_in_failed"), 1);

    SignInNew("Google", "Ada");
    // The flag is spelled in two ways: the pressed events carry True, the outcomes carry true.
    Play(*play,
         "expect event sign_in_pressed balance_diamonds=50 balance_keys=2 sign_in_type=google first_launch=True");
    Play(*play, "expect event sign_in_success sign_in_type=google first_launch=true from=player_profile");
    // Signing in to the network that the account is linked to already does nothing.
    Panel().Button(Socials::Google)->SignIn();
    Play(*play, "advance 1");
    // One press from the cancelled attempt and one from the successful one; the call just made
    // adds none and opens no sheet.
    EXPECT_EQ(Sent("sign_in_pressed"), 2);
    EXPECT_FALSE(Game().Get<LocalAccounts>().AskingFor());

    Play(*play, "tap signOutGoogle; wait signInGoogle");
    Play(*play, "expect event sign_out_pressed sign_in_type=google first_launch=True from=player_profile");
    EXPECT_EQ(Sent("sign_in_success"), 1);

    // A panel of the leaderboards says so, and a later launch is no first one.
    Play(*play, "restart; tap maybeLater; gone rateUsSheet");
    QObject holder;
    // Made straight from the service with a bare QObject as its holder, so that no leaderboard has
    // to be open.
    SocialSignInPanel* leaderboards = Game().Get<SocialSignInPanels>().Make(SignInPlace::Leaderboard, &holder);
    leaderboards->Button(Socials::Facebook)->SignIn();
    Play(*play, "wait accountName; tap cancelSignIn");
    Play(*play, "expect event sign_in_failed sign_in_type=facebook first_launch=false from=leaderboard");
    // A sign-in there shows in the hidden profile's panel too.
    leaderboards->Button(Socials::Facebook)->SignIn();
    Play(*play, R"(tap accountName; type "Bo\n"; type "a password"; tap submitAccount; tap allowAccount)");
    Play(*play, "gone signInSheet; advance 1");
    EXPECT_TRUE(Panel().Button(Socials::Facebook)->IsLinked());
}

TEST_F(SignInTest, TheSheetsChooseAddAndFailAsAPhonesDo) {
    // A failure ends the attempt once its page is closed; a wrong password may be typed again.
    Play(*play, R"(signin fail; tap signInGoogle; tap accountName; type "Ada\n"; type "right"; tap submitAccount)");
    // The failure leaves its page open, and the same button then closes it.
    Play(*play, R"(wait "Something went wrong"; tap submitAccount; gone signInSheet; wait signInGoogle)");
    SignInNew("Google", "Ada");
    Play(*play, R"(tap signOutGoogle; wait signInGoogle; tap signInGoogle; tap addAccount; tap accountName)");
    // Any password would do for a new name, so the refusal shows that "ada" was taken for the
    // existing "Ada": case does not tell names apart.
    Play(*play, R"(type "ada\n"; type "wrong"; tap submitAccount; wait "The password does not match this name.")");
    // The first cancel goes back to the list of accounts, the second closes the sheet.
    Play(*play, R"(tap cancelSignIn; wait account0; tap cancelSignIn; gone signInSheet)");

    // An account of the device that has consented signs in at a tap, until its access is revoked.
    Play(*play, "tap signInGoogle; tap account0; gone signInSheet; wait signOutGoogle");
    // Before this a tap on the account was enough. Afterwards the same tap leads to the consent
    // page and the password again.
    Await(Game().Get<LocalAccounts>().RevokeAsync(LocalAccounts::Provider::Google));
    Play(*play, "tap signOutGoogle; wait signInGoogle; tap signInGoogle; tap account0; tap allowAccount");
    Play(*play, R"(tap accountPassword; type "a password"; tap submitAccount; gone signInSheet; wait signOutGoogle)");
    EXPECT_EQ(PlayerState::PlayerName(), "Ada");
}

TEST_F(SignInTest, TheStartAsksWhichProgressStaysAndATakeoverEndsTheGame) {
    SignInNew("Google", "Ada");
    const auto setDiamonds = [this](int diamonds, bool upload) {
        PlayerState::SetTotalEpisodesCount(1);
        PlayerState::SetDiamondsCount(diamonds);
        Await(Game().Get<ICustomSaves>().SaveGlobalAsync(upload));
    };
    // The order makes the conflict: 70 goes to the backend, then 5 is saved on the device alone.
    // The next start finds the two apart and has to ask.
    setDiamonds(70, true);
    setDiamonds(5, false);
    Play(*play, "kill; tap keepRemote; advance 1; shot build/shots/difference.png; tap applyButton; gone startScreen");
    Play(*play, "expect var G_Diamonds 70; expect event data_priority_popup_apply data_type=remote from=app_launch");

    // Sent as if the message had arrived that the session was ended elsewhere; closing the notice
    // must quit the game.
    emit Game().Get<IMessageReceiver>().OnSessionTerminated();
    Play(*play, "tap closeApp");
    EXPECT_TRUE(play->Device().lifecycle.IsQuitting());
}

// The profile shows the page before the player chooses whose progress stays, and the chosen player once applied.
TEST_F(SignInTest, AnotherPlayersAccountIsDrawnOnceItsProgressIsChosen) {
    SignInNew("Google", "Ada");
    // Two stories make a level that the backend counts, and so a public profile.
    auto& experience = Game().Get<PlayerProfileService>();
    experience.ProcessCompletedNovel(true, "novel:1");
    experience.ProcessCompletedNovel(true, "novel:2");
    // The level does not rise within the calls above, so the clock runs until it has, for ten
    // seconds at most.
    ASSERT_TRUE(Game().clock.AdvanceUntil([] { return PlayerState::PlayerLevel() >= 3; }, 10));
    auto& gallery = Game().Get<GalleryService>();
    const auto& story = gallery.Configuration().galleryStoryItems.front();
    // Unlocks one picture, the single opened card that the other device must show in the end.
    gallery.UnlockArt(story.storyId, story.episodes.front().episodeId, story.episodes.front().artItems.front().id,
                      false);
    PlayerState::SetSelectedPlayerIcon(2);
    Await(Game().Get<ICustomSaves>().SaveGlobalAsync(true));
    ASSERT_TRUE(Await(Game().Get<SocialProfilesService>().EnsurePublicProfileAsync()).eligible);

    // The second device has seen no launch yet and goes through the first questions again. Its own
    // progress is level 1 with no cards.
    Play(*play, "device second; tap acceptTerms; tap allowNotifications; " + kPassFirstLaunchQuiz +
                    "; gone startScreen; " + kToPanel);
    Play(*play, R"(tap signInGoogle; tap accountName; type "Ada\n"; type "a password"; tap submitAccount)");
    Play(*play, "tap allowAccount; gone signInSheet; wait keepRemote; advance 1");
    const auto shown = [this](const char* name) { return Profile().property(name).toString(); };
    const auto cards = [this] { return Profile().Counters()->property("openedCards").toString(); };
    // Signed in but not yet decided: the page must still show this device's progress, not a mix of
    // the two.
    EXPECT_EQ(shown("playerLevel"), "1");
    EXPECT_EQ(cards(), "0");

    // Counted before the choice, so that the check at the end notices a refresh that is missing as
    // well as one made twice.
    const int asked = Game().Network().Count("getPublicProfileV3");
    Play(*play, "tap keepRemote; tap applyButton; gone keepRemote");
    ASSERT_TRUE(Game().clock.AdvanceUntil([this] { return !Profile().property("loading").toBool(); }, 10));
    EXPECT_EQ(shown("playerName"), "Ada");
    EXPECT_EQ(shown("playerLevel"), "3");
    EXPECT_EQ(cards(), "1");
    EXPECT_TRUE(Profile().Portrait()->property("avatar").toString().contains("avatar_dreamer"));
    // The chosen player is eligible, and the backend's counters are theirs.
    EXPECT_EQ(Game().Network().Count("getPublicProfileV3"), asked + 1);
    EXPECT_FALSE(Game().log.Contains("unable to refresh social counters"));
}

}  // namespace
