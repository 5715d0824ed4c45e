// The game's wiring to its backend, and the driver's lines about the network.

#include <nlohmann/json.hpp>

#include "cloud/Clients.h"
#include "drive/Commands.h"
#include "support/cloud/TestBackend.h"

namespace {

// The custom ID is the same in each test, so whether a login creates a player depends on what its
// backend has already stored.
cloud::Result<cloud::LoginResult> LogIn(SteppedGame& game) {
    return Await(game.Get<cloud::PlayFabClient>().LoginWithCustomID("phone"));
}

}  // namespace

TEST(Online, TheBackendInsideTheGameKeepsItsPlayersAndSetsADamagedDatabaseAside) {
    const ScratchFolder folder;
    // Each call builds a game on the same folder and destroys it before returning, so a second
    // call can recognise the player only from what reached the disk.
    const auto isNewPlayer = [&] {
        SteppedGame game({.dataDir = folder.Path()});
        return LogIn(game)->newlyCreated;
    };
    EXPECT_TRUE(isNewPlayer());
    EXPECT_FALSE(isNewPlayer());

    // Read once no game has the file open. The damages are a file cut in half, 64 bytes
    // overwritten from offset 8192, which leaves the SQLite header at the start intact, and a file
    // that is no database at all.
    const QByteArray whole = folder.Read("backend.sqlite");
    for (const QByteArray& damaged :
         {whole.left(whole.size() / 2), QByteArray(whole).replace(8192, 64, QByteArray(64, 'x')),
          QByteArray("nonsense")}) {
        folder.Write("backend.sqlite", damaged);
        EXPECT_TRUE(isNewPlayer());
        EXPECT_TRUE(folder.Read("backend.sqlite.damaged") == damaged);
        // Removed so that the next round has to set its own file aside.
        QFile::remove(folder.Path("backend.sqlite.damaged"));
    }

    // A folder in its place, and a link to itself, which no one can open.
    const QString database = folder.Path("backend.sqlite");
    for (const auto& makeUnopenable : std::vector<std::function<void()>>{[&] { QDir().mkpath(database + "/inside"); },
                                                                         [&] { QFile::link(database, database); }}) {
        // The previous round left a working database here, and neither a folder nor a link can be
        // made under a name that is taken.
        QFile::remove(database);
        makeUnopenable();
        EXPECT_TRUE(isNewPlayer());
        // Finding the player again shows that the fresh database is on disk and not just in
        // memory.
        EXPECT_FALSE(isNewPlayer());
        // The first round sets a folder aside and the second a link, and each needs its own way of
        // being removed.
        QDir(database + ".damaged").removeRecursively();
        QFile::remove(database + ".damaged");
    }
}

TEST(Online, TheBackendInsideGoesOnInMemoryWhenTheDiskFillsUpAndSaysSo) {
    drive::Playthrough play({}, {432, 936});
    const auto run = [&](const QString& line) { drive::Execute(play, drive::SplitLine(line)); };
    SteppedGame& game = play.Stepped();
    ASSERT_TRUE(LogIn(game));
    auto& playFab = game.Get<cloud::PlayFabClient>();
    // Written while the disk still has room, so the move to memory has to carry it over.
    ASSERT_TRUE(Await(playFab.UpdateUserData("before", "kept")));
    int notices = 0;
    QObject::connect(&play.Device().data, &DataFolder::OnWriteFailed, [&] { ++notices; });

    run("disk full");
    const bool stored = bool(Await(playFab.UpdateUserData("during", "in memory")));
    const auto data = Await(playFab.GetUserData());
    run("disk free");
    EXPECT_TRUE(stored);
    // One value from before the disk filled up and one from after it: the move loses neither.
    EXPECT_EQ(data.Value(), (cloud::UserData{{"before", "kept"}, {"during", "in memory"}}));
    run(R"(expect log "The backend keeps its data in memory for this run")");
    EXPECT_GE(notices, 1);
}

TEST(Online, AGivenBackendTakesThePlaceOfTheOneInside) {
    const ScratchFolder folder;
    const TestBackend backend;
    SteppedGame game({.dataDir = folder.Path(), .backend = backend.Url()});
    const QString player = LogIn(game)->playFabId;
    // The player's ID among the given backend's bytes shows where the login went, and the missing
    // database shows that the inner backend stored nothing in the folder.
    EXPECT_TRUE(backend.StoredBytes().contains(player.toUtf8()));
    EXPECT_FALSE(QFile::exists(folder.Path("backend.sqlite")));
}

TEST(Online, TheDriversLinesSteerAndWatchTheNetwork) {
    drive::Playthrough play({}, {432, 936});
    const auto run = [&](const QString& line) { drive::Execute(play, drive::SplitLine(line)); };
    SteppedGame& game = play.Stepped();
    // The count of 1 is used up by the first login, so the second gets through.
    run(R"(fail "LoginWith" 1)");
    EXPECT_FALSE(LogIn(game));
    EXPECT_TRUE(LogIn(game));

    run("clock +48");
    const QDateTime backendTime = Await(game.Get<cloud::TimeClient>().Fetch()).Value();
    EXPECT_EQ(backendTime.secsTo(Clock::Current().WallTime()), 0);

    run("offline");
    auto& amplitude = game.Get<cloud::AmplitudeClient>();
    amplitude.SetDeviceId("phone");
    amplitude.LogEvent("opened", {{"from", "top charts"}});
    // The event waits unsent while the game is offline, so it must not count as seen yet. It then
    // has to outlive a restart that also happens offline, and arrives after "online".
    EXPECT_THROW(run("expect event opened"), Error);
    run("restart");
    run("online");
    run(R"(expect event opened from="top charts")");
    EXPECT_THROW(run("expect event opened from=search"), Error);
}
