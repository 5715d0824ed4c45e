// Whole games, one after another, on one real backend.
#include <QDir>
#include <nlohmann/json.hpp>

#include "drive/SteppedGame.h"
#include "novel/state/StateManager.h"
#include "screens/account/ActiveSessionAlert.h"
#include "screens/account/DataDifferenceAlert.h"
#include "screens/account/DataPriorityUI.h"
#include "services/account/GoogleAuthService.h"
#include "services/account/PlayFabDataService.h"
#include "services/account/SaveSummary.h"
#include "services/foundation/IRemoteConfigManager.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "support/cloud/TestBackend.h"

namespace {

using enum DataPriority;
using namespace std::chrono_literals;

// One backend and one folder of devices outlive the games, each device being a subfolder. The game
// is declared last, so it is destroyed before the backend and the files it works with.
class AccountTest : public testing::Test {
protected:
    // Closes the running game, and makes one on that device without starting it.
    void SwitchTo(const QString& device) {
        game.reset();
        game.emplace(GameOptions{.dataDir = devices.Path() + '/' + device, .backend = backend.Url()});
    }

    // Does not wait for the initialisation to finish, because a start may stop at a question to
    // the player. Tests that expect a question or a failed request call this themselves, and
    // Launch adds the check that the engine is ready.
    void BeginStart() {
        game->clock.AdvanceUntil([this] { return game->Get<IRemoteConfigManager>().IsInitialized(); }, 10);
        game->TheGame().Engine().InitializeAsync();
        game->clock.Advance(5);
    }

    // A failed ASSERT_TRUE leaves only this helper; the test body goes on after the call.
    void Launch(const QString& device) {
        SwitchTo(device);
        BeginStart();
        ASSERT_TRUE(game->TheGame().Engine().Initialized());
    }

    // Leaves only what a phone keeps: its id.
    void Uninstall(const QString& device) {
        // The game is closed first, so that it cannot write into the folder while it is removed.
        // The id is read before the removal and written back into the emptied place.
        game.reset();
        const QByteArray id = devices.Read(device + "/device.json");
        QDir(devices.Path() + '/' + device).removeRecursively();
        devices.Write(device + "/device.json", id);
    }

    // Without the upload the progress is saved on the device alone, which is how the tests make
    // the local save differ from the one in the cloud.
    void Play(SaveSummary progress, bool upload = true) {
        PlayerState::SetTotalEpisodesCount(progress.episodes);
        PlayerState::SetKeysCount(progress.keys);
        PlayerState::SetDiamondsCount(progress.diamonds);
        Await(game->Get<ICustomSaves>().SaveGlobalAsync(upload));
        game->clock.Settle();
    }

    // The sign-in is started but not awaited, since it waits for an account to be picked. The
    // account is then added and authorised in the player's place, and only after that can the task
    // end.
    void SignIn(Socials socials, const QString& name) {
        const Task<> done = game->Get<PlayFabService>().SignInWithSocialMedia(socials);
        auto& accounts = game->Get<LocalAccounts>();
        Await(accounts.AuthorizeAsync(Await(accounts.AddAsync(name, "a password")).Value()));
        Await(done);
    }

    void PauseAndResume() {
        game->Device().lifecycle.Pause();
        game->Device().lifecycle.Resume();
        game->clock.Advance(1);
    }

    // Also called where no question is open, with None, to show that an answer then changes
    // nothing. The five seconds leave time for the loading or upload that follows the answer.
    static void Answer(ProgressChoice& choice, DataPriority priority) {
        choice.SelectPriority(priority);
        choice.ApplyData();
        Clock::Current().Advance(5);
    }

    // The order is episodes, keys, diamonds, as in the braces of the tests: {4, 7, 90} means 4
    // episodes, 7 keys and 90 diamonds.
    static SaveSummary InGame() {
        return {PlayerState::TotalEpisodesCount(), PlayerState::KeysCount(), PlayerState::DiamondsCount()};
    }

    // Reads through the running game's client, so it sees the account which that game is logged in
    // to. It sends a GetUserData request itself and would use up a failure set for that path. It
    // also needs a copy that parses; for a damaged one read the raw text.
    SaveSummary InCloud() {
        const QString save = Await(game->Get<cloud::PlayFabClient>().GetUserData())->value("GlobalSave");
        return SaveSummary::Of(*novel::VariableManager::GlobalVariablesOf(novel::StateMap::Parse(save.toUtf8())));
    }

    ScratchFolder devices;
    TestBackend backend;
    std::optional<SteppedGame> game;
};

// A first reinstall without failures shows how many requests a start makes. Then the reinstall is
// repeated with the failures beginning at each of these requests in turn.
TEST_F(AccountTest, AReinstallGetsItsProgressBackWhicheverRequestOfTheStartFails) {
    const SaveSummary progress{4, 7, 90};
    Launch("phone");
    Play(progress);
    Uninstall("phone");
    Launch("phone");
    EXPECT_EQ(InGame(), progress);
    EXPECT_EQ(SaveSummary::Of(game->Device().preferences), progress);

    // Counted before InCloud is called, whose own request would be added to the number.
    const int requests = game->Network().Count("/Client/");
    for (const int failures : {1, 3}) {
        for (int first = 0; first < requests; ++first) {
            SCOPED_TRACE(testing::Message() << failures << " failing from request " << first);
            Uninstall("phone");
            SwitchTo("phone");
            // The position counts from zero: with failures 3 and first 2, the requests 2, 3 and 4
            // fail.
            game->Network().Fail("/Client/", failures, first);
            BeginStart();
            // Coming back from the background and the 30 seconds after it give the game its
            // occasions to try again.
            for (int pause = 0; pause < 5; ++pause) PauseAndResume();
            game->clock.Advance(30);
            // Stops the test here, because a cloud save overwritten by an empty game would make
            // the remaining rounds fail for the wrong reason.
            ASSERT_EQ(InCloud(), progress);
            EXPECT_EQ(InGame(), progress);
        }
    }
}

TEST_F(AccountTest, AnExpiredSessionIsRenewedTheWayThePlayerLoggedInAndTheUploadGoesThrough) {
    // Grows over the rounds to 25, 50 and 75, so the backend's clock does not run backwards. Each
    // login is made at the time the round before has reached, and is 25 hours old when the game
    // plays on.
    int hoursLater = 0;
    for (const Socials login : {Socials::None, Socials::Facebook, Socials::Google}) {
        const QString device = EnumName(login);
        SCOPED_TRACE(device.toStdString());
        Launch(device);
        if (login != Socials::None) SignIn(login, device);
        // Kept to show that the renewal leads to the same account; a login of another kind could
        // end in a different one.
        const QString player = game->Get<PlayFabService>().PlayFabId();
        hoursLater += 25;
        // The lambda holds a copy of the hours, so the backend's time jumps when a new clock is
        // set and not when the variable changes.
        backend.options.clock = [hoursLater] { return std::chrono::system_clock::now() + 1h * hoursLater; };
        backend.Restart();

        // The episodes equal the hours, so each round uploads other progress, and an old copy in
        // the cloud cannot pass for the new one.
        const SaveSummary progress{hoursLater, 1, 1};
        Play(progress);
        EXPECT_EQ(InCloud(), progress);
        EXPECT_EQ(game->Get<PlayFabService>().PlayFabId(), player);
        EXPECT_EQ(game->Get<PlayFabService>().CurrentLoginMode(), login);
        EXPECT_TRUE(game->log.Contains("the session has expired"));
    }
}

// Each row uploads one save, keeps another on the device and starts the game again. Without a
// login nobody is asked: 5 remote episodes beat 3 local ones, and at 3 to 3 the local save stays
// in spite of fewer diamonds. With a login, differing saves lead to a question and equal ones do
// not. In the last row the remote save is ahead by 7 to 4 and is expected in the game although the
// answer is Local.
TEST_F(AccountTest, DecidesBetweenTheRemoteAndTheLocalSave) {
    const struct {
        Socials login;
        SaveSummary remote, local;
        DataPriority answer;  // None: the player is not asked
        bool remoteWins;
    } cases[] = {
        {Socials::None, {5, 1, 1}, {3, 9, 9}, None, true},       {Socials::None, {3, 9, 9}, {5, 1, 1}, None, false},
        {Socials::None, {3, 1, 9}, {3, 1, 1}, None, false},      {Socials::Facebook, {3, 1, 1}, {3, 1, 1}, None, false},
        {Socials::Facebook, {2, 1, 1}, {4, 1, 1}, Remote, true}, {Socials::Google, {4, 1, 9}, {4, 1, 1}, Local, false},
        {Socials::Google, {7, 1, 1}, {4, 1, 1}, Local, true},
    };
    for (int row = 0; const auto& c : cases) {
        // A device of its own for each row, so that no save of an earlier row takes part in the
        // comparison.
        const QString device = Format("device{0}", row++);
        SCOPED_TRACE(device.toStdString());
        Launch(device);
        if (c.login != Socials::None) SignIn(c.login, device);
        // The records of the services come with the variables, or stay with them.
        game->Get<PlayerProfileService>().UnlockFrame(3);
        Play(c.remote);
        // Unlocked after the upload, so frame 4 is in the local save alone while frame 3 is in
        // both. Frame 4 therefore tells which save's records the game has taken.
        game->Get<PlayerProfileService>().UnlockFrame(4);
        Play(c.local, false);

        // Launch would not do here, as the start may have to wait for the player's answer.
        SwitchTo(device);
        BeginStart();
        ProgressChoice& choice = *static_cast<DataDifferenceAlert&>(game->Get<IDataDifferenceAlert>()).Choice();
        ASSERT_EQ(choice.IsOpen(), c.answer != None);
        Answer(choice, c.answer);
        EXPECT_FALSE(choice.IsOpen());
        EXPECT_EQ(game->Get<PlayFabService>().CurrentLoginMode(), c.login);
        EXPECT_EQ(InGame(), c.remoteWins ? c.remote : c.local);
        EXPECT_TRUE(game->Get<PlayerProfileService>().FrameUnlocked(3));
        EXPECT_EQ(game->Get<PlayerProfileService>().FrameUnlocked(4), !c.remoteWins);
    }
}

// The first device fills an account; the second has progress of its own and signs in to the same
// account. Until the player answers, the cloud must keep the account's save.
TEST_F(AccountTest, ALinkConflictUploadsNothingUntilThePlayerHasChosen) {
    const SaveSummary account{6, 2, 50};
    const SaveSummary device{1, 3, 10};
    for (const auto& [socials, answer] : {std::pair{Socials::Google, Remote}, {Socials::Facebook, Local}}) {
        // The answer's name goes into both device names and the account name, which keeps the two
        // rounds apart.
        const QString name = EnumName(answer);
        SCOPED_TRACE(name.toStdString());
        Launch("first" + name);
        SignIn(socials, name);
        game->Get<PlayerProfileService>().UnlockFrame(3);
        Play(account);
        const QString player = game->Get<PlayFabService>().PlayFabId();

        Launch("second" + name);
        Play(device);
        SignIn(socials, name);
        // The same account name leads to the same player, so from here on InCloud reads the
        // account's save and not that of the second device's earlier login.
        EXPECT_EQ(game->Get<PlayFabService>().PlayFabId(), player);
        for (int pause = 0; pause < 3; ++pause) PauseAndResume();
        // This save asks for an upload, so an unchanged cloud shows that the open question holds
        // uploads back.
        Play(device);
        EXPECT_EQ(InCloud(), account);

        // Makes the first download after the answer fail. It is set after the InCloud above, which
        // would otherwise take the failure, and the 15 seconds further down leave room for another
        // try.
        game->Network().Fail("GetUserData", 1);
        Answer(*game->FindUI<DataPriorityUI>()->Choice(), answer);
        game->clock.Advance(15);
        EXPECT_EQ(InGame(), answer == Remote ? account : device);
        // Frame 3 was unlocked on the first device only, so it is here exactly when the account's
        // save was taken over.
        EXPECT_EQ(game->Get<PlayerProfileService>().FrameUnlocked(3), answer == Remote);
        EXPECT_EQ(InCloud(), InGame());
        EXPECT_EQ(SaveSummary::Of(game->Device().preferences), InGame());
    }
}

// An older version's save lacks the records that came later; the player who signs in to it gets none of this device's.
TEST_F(AccountTest, AnAccountsSaveWithoutARecordTakesNoneOfThisDevice) {
    // Six episodes against one on the second device, with different balances, so the two saves
    // cannot be mistaken for each other.
    const SaveSummary account{6, 2, 50};
    Launch("first");
    SignIn(Socials::Google, "Ada");
    Play(account);
    auto& client = game->Get<cloud::PlayFabClient>();
    auto older = nlohmann::json::parse(Await(client.GetUserData())->value("GlobalSave").toStdString());
    // erase returns the number of removed entries. If the record were not there under this name,
    // the rest of the test would show nothing.
    ASSERT_EQ(older.erase("PlayerProfileService"), 1);
    ASSERT_TRUE(Await(client.UpdateUserData("GlobalSave", QString::fromStdString(older.dump()))));
    // A game whose session is terminated uploads no more, so this one cannot put its complete save
    // over the shortened copy.
    game->TheGame().Engine().TerminatedSession = true;

    Launch("second");
    // The account's save says nothing about frames. Frame 4 must still go when that save is
    // loaded, and not stay as a leftover of this device.
    game->Get<PlayerProfileService>().UnlockFrame(4);
    Play({1, 3, 10});
    SignIn(Socials::Google, "Ada");
    Answer(*game->FindUI<DataPriorityUI>()->Choice(), Remote);
    EXPECT_EQ(InGame(), account);
    EXPECT_FALSE(game->Get<PlayerProfileService>().FrameUnlocked(4));
}

TEST_F(AccountTest, AnUnreadableCopyStaysUntilThePlayerTurnsItDown) {
    // Returns the raw text, since InCloud can only read a copy that parses.
    const auto stored = [this] { return Await(game->Get<cloud::PlayFabClient>().GetUserData())->value("GlobalSave"); };
    Launch("first");
    SignIn(Socials::Google, "Ada");
    Await(game->Get<cloud::PlayFabClient>().UpdateUserData("GlobalSave", "{oops"));
    Launch("reader");
    Play({1, 2, 3});
    SignIn(Socials::Google, "Ada");
    // Remote is chosen but cannot be loaded, so the device keeps {1, 2, 3}. The pause gives the
    // game an occasion to upload, which it must not use to replace the copy.
    Answer(*game->FindUI<DataPriorityUI>()->Choice(), Remote);
    PauseAndResume();
    EXPECT_EQ(stored(), "{oops");
    EXPECT_EQ(InGame(), (SaveSummary{1, 2, 3}));

    Launch("writer");
    SignIn(Socials::Google, "Ada");
    // With Local the player gives up the copy in the cloud, and the next save may overwrite it.
    Answer(*game->FindUI<DataPriorityUI>()->Choice(), Local);
    Play({4, 5, 6});
    EXPECT_EQ(InCloud(), InGame());
}

// Its episodes would win, but without its balances the copy is damaged.
TEST_F(AccountTest, ACopyWithoutABalanceLeavesTheDevicesProgress) {
    for (const char* balance : {"G_Keys", "G_Diamonds"}) {
        SCOPED_TRACE(balance);
        const QString device = balance;
        Launch(device);
        Play({5, 1, 1});
        auto& client = game->Get<cloud::PlayFabClient>();
        const QString save = Await(client.GetUserData())->value("GlobalSave");
        // Without this check a changed spelling of the key would turn the replacement below into
        // nothing, and the copy would stay whole.
        ASSERT_TRUE(save.contains(Format("\"{0}\"", balance)));
        // Renaming the key keeps the text valid JSON, so what is refused is the missing balance
        // and not a parse error.
        Await(client.UpdateUserData("GlobalSave", QString(save).replace(Format("\"{0}\"", balance), "\"G_Other\"")));
        Play({3, 9, 9}, false);

        SwitchTo(device);
        BeginStart();
        EXPECT_EQ(InGame(), (SaveSummary{3, 9, 9}));
        // The missing balance is treated as a failed load, not as a balance of zero.
        EXPECT_TRUE(game->Get<PlayFabDataService>().FailedToLoad());
        EXPECT_TRUE(game->log.Contains("PlayFabDataService.FetchData Catching exception on fetch remote data"));
    }
}

TEST_F(AccountTest, AChoiceLeftOpenIsAskedAgainAtTheNextStart) {
    Launch("first");
    SignIn(Socials::Google, "Ada");
    Play({1, 2, 500});
    Launch("second");
    Play({2, 2, 10});
    SignIn(Socials::Google, "Ada");
    // The question is left unanswered, and the game is closed with it still open.
    game->clock.Settle();

    SwitchTo("second");
    // The first Google login of the new start fails as well, and the question must come all the
    // same.
    game->Network().Fail("LoginWithGoogleAccount", 1);
    BeginStart();
    Answer(*static_cast<DataDifferenceAlert&>(game->Get<IDataDifferenceAlert>()).Choice(), Remote);
    // The device is ahead by 2 episodes to 1, so the account's 500 diamonds can come only from the
    // answer, not from a comparison of episodes.
    EXPECT_EQ(InGame().diamonds, 500);
}

TEST_F(AccountTest, MirrorsThatAKillLeftApartFromTheSaveAreRewrittenFromIt) {
    const SaveSummary saved{3, 4, 50};
    // At the start's comparison, or when the start's download fails, after the save has been read.
    for (const int failedDownloads : {0, 1}) {
        const QString device = Format("device{0}", failedDownloads);
        SCOPED_TRACE(device.toStdString());
        Launch(device);
        SignIn(Socials::Google, device);
        Play(saved);
        // The preferences reached the disk, and the save that should have followed did not.
        SaveSummary{3, 9, 80}.MirrorTo(game->Device().preferences);
        // The mirrors now say 9 keys and 80 diamonds where the save says 4 and 50. The episodes
        // are 3 in both.
        game->Device().preferences.Save();
        game->clock.Settle();

        SwitchTo(device);
        // In the first round the number is 0 and no download fails; in the second the first one
        // does.
        game->Network().Fail("GetUserData", failedDownloads);
        BeginStart();
        game->clock.Advance(15);
        // The copy in the cloud is the save, so there is nothing to ask.
        EXPECT_FALSE(static_cast<DataDifferenceAlert&>(game->Get<IDataDifferenceAlert>()).Choice()->IsOpen());
        EXPECT_EQ(SaveSummary::Of(game->Device().preferences), saved);
        EXPECT_EQ(InGame(), saved);
    }
}

TEST_F(AccountTest, TheOlderDeviceIsSignedOutAndUploadsNoMore) {
    // Looks at the log of whichever game is running, so the same check serves after each Launch.
    const auto registered = [this] { return game->log.Contains("Session set successfully."); };
    Launch("older");
    SignIn(Socials::Facebook, "Ada");
    ASSERT_TRUE(AwaitStream(registered));
    Play({2, 2, 2});
    const QString olderToken = game->Get<IMessageReceiver>().Token();

    Launch("older");
    ASSERT_TRUE(AwaitStream(registered));
    // The same device comes back to its own session, so there is no other device to notify.
    EXPECT_EQ(game->Network().Count("sendSessionNotification"), 0);

    // Only one game runs in a process, so the newer device's request is made by hand here, and checked below.
    game->Get<IFirebaseFunctionsService>().NotifyActiveSession(olderToken);
    ASSERT_TRUE(AwaitStream([this] { return game->TheGame().Engine().TerminatedSession; }));
    // The overlays are of different classes and qobject_cast gives null for the others, hence the
    // test of the pointer before the question whether it is shown.
    EXPECT_TRUE(std::ranges::any_of(game->TheGame().Overlays().All(), [](QObject* overlay) {
        const auto* alert = qobject_cast<ActiveSessionAlert*>(overlay);
        return alert && alert->IsShown();
    }));
    Play({3, 3, 3});
    PauseAndResume();
    // Both the save with upload and the pause were occasions to send 3 episodes; the cloud still
    // holds the 2 from before the sign-out.
    EXPECT_EQ(InCloud().episodes, 2);

    Launch("newer");
    SignIn(Socials::Facebook, "Ada");
    ASSERT_TRUE(AwaitStream(registered));
    // The newer device must send the older one's token by itself. This ties the request made by
    // hand above to what the game really does.
    EXPECT_TRUE(std::ranges::any_of(game->Network().Calls(), [&](const WatchedTransport::Call& call) {
        return call.request.url.path().endsWith("sendSessionNotification") &&
               call.request.body.contains(olderToken.toUtf8());
    }));
}

TEST_F(AccountTest, OnlyASessionPushAfterTheFirstSecondSignsOut) {
    SwitchTo("phone");
    const auto& messages = game->Get<IMessageReceiver>();
    // Waits in short steps for the stream to be opened and goes no further, because the first push
    // has to arrive within the first second.
    game->clock.AdvanceUntil([this] { return game->Network().Count("/push/stream") > 0; }, 10);
    ASSERT_TRUE(AwaitStream([&] { return !messages.Token().isEmpty(); }));
    game->clock.Settle();

    // The first push comes too early to sign out. The second comes after two more seconds, but its
    // title is not that of a session notice, although it contains the word. The third meets both
    // conditions.
    const std::tuple<QString, QString, bool> pushes[] = {
        {"android", "Session over", false}, {"en", "A reading session", false}, {"en", "New Session", true}};
    for (const auto& [topic, title, signsOut] : pushes) {
        // The title is also used as a key, so finding that key shows that this very push has
        // arrived and not an earlier one.
        const QString push = R"({"topic": "%1", "data": {"title": "%2", "%2": "marker"}})";
        backend.Operate("push", push.arg(topic, title).toUtf8());
        ASSERT_TRUE(AwaitStream([&] { return messages.TryGetValue(title).has_value(); }));
        EXPECT_EQ(game->TheGame().Engine().TerminatedSession, signsOut) << title.toStdString();
        game->clock.Advance(2);
    }
    // All three pushes carried a "title", and the value of the first is still the one found.
    EXPECT_EQ(messages.TryGetValue("title"), "Session over");
}

// A script that succeeds, one that ends in an error and a request that fails are run in turn.
// Exactly three entries mean that each call raised one signal and not both.
TEST_F(AccountTest, ACloudScriptAnswersThroughOneOfTwoSignals) {
    Launch("phone");
    auto& data = game->Get<PlayFabDataService>();
    QStringList heard;
    QObject::connect(&data, &PlayFabDataService::CloudScriptCallSuccess, [&] { heard << "success"; });
    QObject::connect(&data, &PlayFabDataService::CloudScriptCallError, [&] { heard << "error"; });
    Await(data.ExecuteCloudScript("RegisterPlayer", nullptr));
    Await(data.ExecuteCloudScript("RegisterAchievement", nullptr));
    // Fails the request of the script that has just succeeded, so the second "error" comes from
    // the network and not from the script.
    game->Network().Fail("ExecuteCloudScript", 1);
    Await(data.ExecuteCloudScript("RegisterPlayer", nullptr));
    EXPECT_EQ(heard, QStringList({"success", "error", "error"}));
}

TEST_F(AccountTest, TheGoogleCodeIsSealedAndEndsWithTheSignOut) {
    Launch("phone");
    bool calledBack = false;
    const QString refused = "Unable to link Google: Login Failed.";
    // The callback has to run before the refusal is logged, which is why the log is examined
    // inside it.
    game->Get<PlayFabService>().SignInWithSocialMedia(Socials::Google, [&] {
        calledBack = true;
        EXPECT_FALSE(game->log.Contains(refused));
    });
    // Cancelling ends the sign-in at once: the checks below come without moving the clock.
    game->Get<LocalAccounts>().Cancel();
    EXPECT_TRUE(calledBack);
    EXPECT_TRUE(game->log.Contains(refused));

    SignIn(Socials::Google, "Ada");
    EXPECT_EQ(PlayerState::PlayerName(), "Ada");
    const QString code = game->Get<GoogleAuthService>().ServerAuthCode();
    ASSERT_FALSE(code.isEmpty());
    // Brings waiting writes to the disk, so that the search below sees the files as they will
    // stay.
    game->Device().data.Flush();
    for (const QString file : {"secrets.json", "preferences.json", "logs/game.log"}) {
        EXPECT_FALSE(devices.Read("phone/" + file).contains(code.toUtf8()));
    }
    // The key opens the sealed secrets, so neither the group nor other users may read its file.
    EXPECT_FALSE(QFile::permissions(devices.Path() + "/phone/secrets.key") & (QFile::ReadGroup | QFile::ReadOther));

    Await(game->Get<PlayFabService>().SignOutSocialMedia(Socials::Google));
    // A new start on the same folder shows that the sign-out was also stored and not just carried
    // out in memory.
    Launch("phone");
    EXPECT_EQ(game->Get<PlayFabService>().CurrentLoginMode(), Socials::None);
    EXPECT_FALSE(Await(game->Get<GoogleAuthService>().SignInSilently()));
}

TEST_F(AccountTest, TheGameServicesSignInKeepsACodeThatADisconnectWithdraws) {
    Launch("phone");
    auto& google = game->Get<GoogleAuthService>();
    auto& accounts = game->Get<LocalAccounts>();
    // This way in goes past PlayFabService, so SignIn cannot be used and the account is picked by
    // hand.
    google.GamesSignIn();
    Await(accounts.AuthorizeAsync(Await(accounts.AddAsync("Ada", "a password")).Value()));
    game->clock.Settle();
    ASSERT_FALSE(google.ServerAuthCode().isEmpty());

    Await(google.Disconnect());
    EXPECT_TRUE(google.ServerAuthCode().isEmpty());
    // Withdrawn means the account asks again: without the picker there is no code.
    EXPECT_FALSE(Await(google.SignInSilently()));
}

// Four rounds, device0 to device3: the key file and the secrets file, each cut to half and each
// filled with one repeated byte at full length.
TEST_F(AccountTest, ADamagedSecretCostsNoProgress) {
    const SaveSummary progress{3, 4, 55};
    int row = 0;
    for (const QString file : {"secrets.key", "secrets.json"}) {
        for (const bool truncated : {true, false}) {
            const QString device = Format("device{0}", row++);
            SCOPED_TRACE(file.toStdString() + (truncated ? ", truncated" : ", garbled"));
            Launch(device);
            SignIn(Socials::Google, "Ada");
            Play(progress);
            // Closed before the file is changed, so the game cannot overwrite the damage and meets
            // it at its next start.
            game.reset();
            const QString path = device + '/' + file;
            const QByteArray whole = devices.Read(path);
            ASSERT_FALSE(whole.isEmpty());
            const QByteArray damaged = truncated ? whole.left(whole.size() / 2) : QByteArray(whole.size(), '\xA7');
            devices.Write(path, damaged);

            // Whether the account stays signed in depends on what the copy before holds; the progress does not.
            Launch(device);
            game->clock.Advance(30);
            EXPECT_EQ(PlayerState::PlayerName(), "Ada");
            EXPECT_EQ(InGame(), progress);
            // A garbled key cannot be told from another one, so it stays where it is; it is never written over.
            EXPECT_TRUE(devices.Read(path + ".damaged") == damaged || devices.Read(path) == damaged);
        }
    }
}

}  // namespace
