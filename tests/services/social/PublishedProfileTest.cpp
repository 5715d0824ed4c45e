// The player's public profile, as the whole game publishes it and another player's game reads it from the backend.

#include "SocialGameTest.h"
#include "screens/account/DataPriorityUI.h"
#include "services/account/LocalAccounts.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"

namespace {

class PublishedProfileTest : public SocialGameTest {
protected:
    // With a Google account of that name, new or known to the backend.
    void SignIn(const QString& account) {
        // Started first and awaited last, because the sign-in stays open until an account is
        // authorized. Awaiting it here would wait for an authorization that is given only further
        // down.
        const Task<> done = game.Get<PlayFabService>().SignInWithSocialMedia(Socials::Google);
        auto& accounts = game.Get<LocalAccounts>();
        Await(accounts.AuthorizeAsync(Await(accounts.AddAsync(account, "a password")).Value()));
        Await(done);
        game.clock.Advance(2);
    }

    // The count runs on across launches and devices, so tests either expect the running total or
    // compare with a count taken beforehand.
    int Publications() { return game.Network().Count("ensurePublicProfileV3"); }
};

TEST_F(PublishedProfileTest, FromLevelThreeAnotherPlayerSeesTheProfileAsItWasLastEdited) {
    Launch();
    ReachLevelThree();
    EXPECT_EQ(Publications(), 1) << "published on reaching the level";
    PlayerState::SetPlayerName("Ada");
    PlayerState::SetPlayerBio("Reads <i>only</i> at night 🌙");
    // The name and bio are saved without a notification, so it is the publication at the next
    // start that carries them out. The frame changed after that start takes the other way, through
    // NotifyOwnProfileChanged.
    Await(game.Get<ICustomSaves>().SaveGlobalAsync(false));
    const QString ada = game.Get<PlayFabService>().PlayFabId();

    Launch();
    game.clock.Advance(2);
    EXPECT_EQ(Publications(), 2) << "published at the start";
    PlayerState::SetSelectedPlayerIconFrame(2);
    Social().NotifyOwnProfileChanged();
    game.clock.Advance(2);
    const auto own = Await(Social().GetOwnPublicProfileAsync());
    EXPECT_EQ(own.name, "Ada");
    EXPECT_EQ(own.level, 3);

    game.SwitchDevice("second");
    Initialize();
    const auto seen = Await(Social().GetPublicProfileAsync(ada));
    EXPECT_EQ(seen.name, "Ada");
    EXPECT_EQ(seen.status, "Reads <i>only</i> at night 🌙");
    EXPECT_EQ(seen.frameId, 2);
    // The sum of what the three episodes in ReachLevelThree bring.
    EXPECT_EQ(seen.lifetimeXp, 300);
    EXPECT_FALSE(seen.isPrivate);
}

// Whose progress stays decides what the account's player shows to others, and nothing is published before that.
TEST_F(PublishedProfileTest, ASignInThatChangesPlayerPublishesTheProgressKeptForThePlayerNowSignedIn) {
    // The first device never sets a name, so its progress goes by the account's name, while the
    // second calls itself Bea. Both reach level three, so the name is what tells which progress
    // was published.
    const struct {
        DataPriority kept;
        const char* account;
        const char* shown;
    } cases[] = {{DataPriority::Remote, "Mira", "Mira"}, {DataPriority::Local, "Noa", "Bea"}};
    for (const auto& [kept, account, shown] : cases) {
        SCOPED_TRACE(account);
        game.SwitchDevice(QString("first") + account);
        Initialize();
        SignIn(account);
        ReachLevelThree();
        Await(game.Get<ICustomSaves>().SaveGlobalAsync(true));
        const QString player = game.Get<PlayFabService>().PlayFabId();

        game.SwitchDevice(QString("second") + account);
        Initialize();
        ReachLevelThree();
        PlayerState::SetPlayerName("Bea");
        // Taken after ReachLevelThree, which publishes the device's own player, so that only
        // publications caused by the sign-in and the choice are measured.
        const int before = Publications();
        SignIn(account);
        ASSERT_EQ(game.Get<PlayFabService>().PlayFabId(), player);
        EXPECT_EQ(Publications(), before) << "before the choice";
        ProgressChoice& choice = *game.FindUI<DataPriorityUI>()->Choice();
        choice.SelectPriority(kept);
        choice.ApplyData();
        game.clock.Advance(5);
        EXPECT_EQ(Publications(), before + 1);

        game.SwitchDevice(QString("reader") + account);
        Initialize();
        const auto seen = Await(Social().GetPublicProfileAsync(player));
        EXPECT_EQ(seen.name, shown);
        EXPECT_EQ(seen.level, 3);
    }
}

// The name field takes any length, and the backend refuses a name over 256 bytes: what is published is the start of the
// name that fits, in whole characters.
TEST_F(PublishedProfileTest, ANameTooLongForTheBackendIsPublishedAsTheStartThatFits) {
    const QString family = "👩‍👩‍👧";                       // five code points, 18 bytes
    const QString zalgo = "Z" + QString(QChar(0x0301)).repeated(200);  // one character of 401 bytes
    // A name is cut at 256 bytes of UTF-8. "Ö" takes two, so 128 of them fit. After 250 letters
    // the family's 18 bytes do not fit, and it is dropped whole rather than split. In the fourth
    // row 236 + 1 + 18 makes 255; the next space would just fit but is not left at the end. The
    // last name has no whole character that fits, so the placeholder is published.
    const struct {
        QString name;
        QString published;
    } cases[] = {
        {QString("A").repeated(256), QString("A").repeated(256)},
        {QString("Ö").repeated(200), QString("Ö").repeated(128)},
        {QString("x").repeated(250) + family, QString("x").repeated(250)},
        {QString("x").repeated(236) + " " + family + " y", QString("x").repeated(236) + " " + family},
        {zalgo, "Anonymous Player"},
    };
    Launch();
    ReachLevelThree();
    for (const auto& [name, published] : cases) {
        SCOPED_TRACE(name.left(12).toStdString());
        PlayerState::SetPlayerName(name);
        Social().NotifyOwnProfileChanged();
        game.clock.Advance(2);
        EXPECT_EQ(Await(Social().GetOwnPublicProfileAsync()).name, published);
    }
    EXPECT_EQ(PlayerState::PlayerName(), zalgo) << "the player keeps the name as typed";
    // A refused publication is only logged and fails no task, so the absence of this line shows
    // that the backend took all five names.
    EXPECT_FALSE(game.log.Contains("unable to sync changed public profile"));
}

}  // namespace
