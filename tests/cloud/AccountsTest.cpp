// Logins, links and user data: the real clients against the real backend.

#include <nlohmann/json.hpp>

#include "support/cloud/TestBackend.h"

using cloud::AccountProvider;

// Two devices share one backend, so a test can let one of them meet what the other has done. The
// order of the members matters: the devices are built on the backend, and the two short names
// refer into the devices.
class Accounts : public testing::Test {
protected:
    // Gives 0 for success and the error's code otherwise, so that a refusal and a success can be
    // checked in the same form.
    template <class T>
    static int CodeOf(Task<cloud::Result<T>> call) {
        const auto result = Await(call);
        return result ? 0 : result.GetError().code;
    }

    // Uses one password for each name, so signing in twice under a name leads to the same account.
    // Value() expects the sign-in to succeed.
    cloud::Authorization SignIn(AccountProvider provider, const QString& name = "Ada") {
        return Await(phone.clients.accounts.SignIn(provider, name, "correct horse")).Value();
    }

    Clock clock{Clock::Stepped};
    TestBackend backend;
    CloudDevice phone{backend};
    CloudDevice tablet{backend};
    cloud::PlayFabClient& first = phone.clients.playFab;
    cloud::PlayFabClient& second = tablet.clients.playFab;
};

TEST_F(Accounts, ADeviceFindsItsPlayerAndDataAgainAfterABackendRestart) {
    // Without a login there is no player to read for.
    EXPECT_EQ(CodeOf(first.GetUserData()), 1074);
    const auto login = Await(first.LoginWithCustomID("phone")).Value();
    EXPECT_TRUE(login.newlyCreated);
    EXPECT_THAT(login.playFabId.toStdString(), testing::MatchesRegex("[A-Z0-9]+"));
    // The quote, the SQL, the letter outside ASCII and the zero byte in the middle all have to
    // come back unchanged. Text pasted into a statement or cut at the zero would not.
    const QString save = QString("{\"name\":\"Zoë '); DROP TABLE user_data; --\"}") + QChar(0) + "end";
    EXPECT_EQ(Await(first.UpdateUserData("GlobalSave", save)).Value(), 1);
    // The version counts the player's updates and not those of a key, so the first write of
    // another key gives 2.
    EXPECT_EQ(Await(first.UpdateUserData("PlayerUuid", "u")).Value(), 2);

    backend.Restart();

    // This client hasn't logged in again, so the ticket from before the restart has to be still
    // good.
    EXPECT_EQ(Await(first.GetUserData({"GlobalSave"})).Value(), (cloud::UserData{{"GlobalSave", save}}));
    EXPECT_FALSE(Await(second.LoginWithCustomID("phone"))->newlyCreated);
    EXPECT_EQ(Await(second.GetUserData())->size(), 2);
}

TEST_F(Accounts, AClaimedFacebookAccountLeadsToItsPlayerAndAForcedLinkMovesTheDevice) {
    const QString token = SignIn(AccountProvider::Facebook).accessToken;
    // Signing in to the provider doesn't make a player: until one links the account, a login with
    // it is refused and creates nothing.
    EXPECT_EQ(CodeOf(first.LoginWithFacebook(token)), 1001);
    Await(first.LoginWithCustomID("phone"));
    Await(second.LoginWithCustomID("tablet"));
    EXPECT_EQ(CodeOf(first.UnlinkFacebookAccount()), 1014);
    EXPECT_EQ(CodeOf(first.LinkFacebookAccount("forged")), 1013);
    EXPECT_EQ(CodeOf(first.LinkFacebookAccount(token)), 0);
    // A player who has an account can't add a second one, and the next line shows that an account
    // which has a player can't go to another. The two refusals have different codes.
    EXPECT_EQ(CodeOf(first.LinkFacebookAccount(SignIn(AccountProvider::Facebook, "Bo").accessToken)), 1011);
    EXPECT_EQ(CodeOf(second.LinkFacebookAccount(token)), 1012);

    // From here on the second client acts for the first one's player, while the ID "tablet" still
    // belongs to the player it created before.
    EXPECT_EQ(Await(second.LoginWithFacebook(token))->playFabId, first.PlayFabId());
    EXPECT_EQ(CodeOf(second.LinkCustomID("", true)), 1000);
    // Unforced, the link is refused because the ID has another player. Forced, it moves, and a
    // login with "tablet" then leads to the first player.
    EXPECT_EQ(CodeOf(second.LinkCustomID("tablet", false)), 1184);
    EXPECT_EQ(CodeOf(second.LinkCustomID("tablet", true)), 0);
    EXPECT_EQ(Await(second.LoginWithCustomID("tablet"))->playFabId, first.PlayFabId());
    // The phone's ID stayed linked when the tablet's was added, so a player can have several
    // devices.
    EXPECT_FALSE(Await(first.LoginWithCustomID("phone"))->newlyCreated);

    EXPECT_EQ(CodeOf(first.UnlinkFacebookAccount()), 0);
    EXPECT_EQ(CodeOf(second.LoginWithFacebook(token)), 1001);
}

TEST_F(Accounts, AGoogleCodeWorksOnceEvenWhenItsLinkWasRefused) {
    const auto account = SignIn(AccountProvider::Google);
    // The access token can be used again and brings a new one-time code with each refresh.
    const auto freshCode = [&] { return Await(phone.clients.accounts.Refresh(account.accessToken))->serverAuthCode; };
    Await(first.LoginWithCustomID("phone"));
    Await(second.LoginWithCustomID("tablet"));
    EXPECT_EQ(CodeOf(first.LinkFacebookAccount(account.accessToken)), 1013);
    EXPECT_EQ(CodeOf(first.LinkGoogleAccount(account.serverAuthCode)), 0);

    const QString refused = freshCode();
    EXPECT_EQ(CodeOf(second.LinkGoogleAccount(refused)), 1012);
    // The refused link has already spent the code, so a login with it fails, while a fresh one for
    // the same account works.
    EXPECT_EQ(CodeOf(second.LoginWithGoogleAccount(refused)), 1026);
    EXPECT_EQ(Await(second.LoginWithGoogleAccount(freshCode()))->playFabId, first.PlayFabId());

    // Taken before the access is revoked and not used until after, to show that revoking also ends
    // codes that are still outstanding.
    const QString unused = freshCode();
    EXPECT_EQ(CodeOf(phone.clients.accounts.Revoke(account.accessToken)), 0);
    EXPECT_EQ(CodeOf(phone.clients.accounts.Refresh(account.accessToken)), 401);
    EXPECT_EQ(CodeOf(second.LoginWithGoogleAccount(unused)), 1026);
}

TEST_F(Accounts, APasswordGuardsItsNameAndNoSecretIsStoredInTheClear) {
    const auto account = SignIn(AccountProvider::Google);
    EXPECT_EQ(SignIn(AccountProvider::Google).userId, account.userId);
    EXPECT_EQ(CodeOf(tablet.clients.accounts.SignIn(AccountProvider::Google, "Ada", "guess")), 401);
    Await(first.LoginWithCustomID("the-phone's-id"));

    const QByteArray stored = backend.StoredBytes();
    // Shows that the bytes are the ones that hold this player. Without it the checks below would
    // also pass on empty ones.
    ASSERT_TRUE(stored.contains(first.PlayFabId().toUtf8()));
    const QStringList secrets{"correct horse", "the-phone's-id", account.accessToken, account.serverAuthCode,
                              first.SessionTicket()};
    for (const QString& secret : secrets) EXPECT_FALSE(stored.contains(secret.toUtf8())) << secret.toStdString();
}

TEST_F(Accounts, AchievementSharesCountEachRegisteredPlayerOnce) {
    const Json seven = {{"achieveId", 7}};
    const auto share = [&] { return Await(first.ExecuteCloudScript("GetAchievementStats", seven))->at("percentage"); };
    Await(first.LoginWithCustomID("phone"));
    Await(second.LoginWithCustomID("tablet"));
    // The first player has the achievement but isn't registered, and the second is registered
    // without it, so the share is 0 of 1.
    Await(first.ExecuteCloudScript("RegisterAchievement", seven));
    Await(second.ExecuteCloudScript("RegisterPlayer", Json::object()));
    EXPECT_EQ(share(), 0);

    // Everything is sent twice. Counted once each, that is one holder among two registered
    // players, or 50 percent. Counting a repeat would shift it.
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_TRUE(Await(first.ExecuteCloudScript("RegisterPlayer", nullptr)));
        EXPECT_TRUE(Await(first.ExecuteCloudScript("RegisterAchievement", seven)));
    }
    EXPECT_EQ(share(), 50);
    EXPECT_EQ(Await(first.ExecuteCloudScript("Nope", nullptr)).GetError().name, "CloudScriptNotFound");
    // The function exists but can't work without its argument, which has to be told apart from a
    // name that doesn't exist.
    EXPECT_EQ(Await(first.ExecuteCloudScript("RegisterAchievement", nullptr)).GetError().name, "JavascriptException");
}

// The delete takes only what the player was shown, so that a grant made while the popup was up waits for the next run.
TEST_F(Accounts, ASpecialBonusIsDeletedOnlyAsFarAsItWasLastReported) {
    // More than a read: the amounts it returns are what the next delete will take.
    const auto bonus = [&] { return Await(first.ExecuteCloudScript("GetSpecialBonus", nullptr)).Value(); };
    // The fields begin with a comma because they follow the player's ID inside the same object.
    const auto grant = [&](const std::string& fields) {
        return backend.Operate(
            "special-bonus",
            QByteArray::fromStdString(R"({"player": ")" + first.PlayFabId().toStdString() + "\"" + fields + "}"));
    };
    Await(first.LoginWithCustomID("phone"));
    Await(second.LoginWithCustomID("tablet"));
    EXPECT_EQ(bonus(), (Json{{"Diamonds", 0}, {"Keys", 0}}));
    EXPECT_THROW(backend.Operate("special-bonus", R"({"player": "NOBODY", "diamonds": 1})"), cloud::Failure);

    EXPECT_EQ(grant(R"(, "diamonds": 10, "keys": 2)"), (Json{{"diamonds", 10}, {"keys", 2}}));
    EXPECT_EQ(bonus(), (Json{{"Diamonds", 10}, {"Keys", 2}}));
    // Grants add up, so 2 and 3 keys make 5. No report has shown the new 3 yet.
    EXPECT_EQ(grant(R"(, "keys": 3)"), (Json{{"diamonds", 10}, {"keys", 5}}));
    // Takes the 10 diamonds and 2 keys last reported out of 10 and 5, which leaves 0 and 3.
    EXPECT_TRUE(Await(first.ExecuteCloudScript("SpecialBonusIssuedSuccessfully", nullptr)));
    EXPECT_EQ(bonus(), (Json{{"Diamonds", 0}, {"Keys", 3}}));

    // A second delete of the same report, as after a lost answer, takes nothing more; nor does another player's.
    EXPECT_TRUE(Await(first.ExecuteCloudScript("SpecialBonusIssuedSuccessfully", nullptr)));
    EXPECT_TRUE(Await(second.ExecuteCloudScript("SpecialBonusIssuedSuccessfully", nullptr)));
    EXPECT_EQ(Await(second.ExecuteCloudScript("GetSpecialBonus", nullptr)).Value(),
              (Json{{"Diamonds", 0}, {"Keys", 0}}));
    EXPECT_TRUE(Await(first.ExecuteCloudScript("SpecialBonusIssuedSuccessfully", nullptr)));
    EXPECT_EQ(bonus(), (Json{{"Diamonds", 0}, {"Keys", 0}}));
}
