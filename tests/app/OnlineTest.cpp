// The game's wiring to its backend, and the driver's lines about the network.

#include <nlohmann/json.hpp>

#include "cloud/Clients.h"
#include "drive/Commands.h"
#include "support/cloud/TestBackend.h"

namespace {

cloud::Result<cloud::LoginResult> LogIn(SteppedGame& game) {
    return Await(game.Get<cloud::PlayFabClient>().LoginWithCustomID("phone"));
}

}  // namespace

TEST(Online, TheBackendInsideTheGameKeepsItsPlayersAndSetsADamagedDatabaseAside) {
    const ScratchFolder folder;
    const auto isNewPlayer = [&] {
        SteppedGame game({.dataDir = folder.Path()});
        return LogIn(game)->newlyCreated;
    };
    EXPECT_TRUE(isNewPlayer());
    EXPECT_FALSE(isNewPlayer());

    const QByteArray whole = folder.Read("backend.sqlite");
    for (const QByteArray& damaged :
         {whole.left(whole.size() / 2), QByteArray(whole).replace(8192, 64, QByteArray(64, 'x')),
          QByteArray("nonsense")}) {
        folder.Write("backend.sqlite", damaged);
        EXPECT_TRUE(isNewPlayer());
        EXPECT_TRUE(folder.Read("backend.sqlite.damaged") == damaged);
        QFile::remove(folder.Path("backend.sqlite.damaged"));
    }
}

TEST(Online, AGivenBackendTakesThePlaceOfTheOneInside) {
    const ScratchFolder folder;
    const TestBackend backend;
    SteppedGame game({.dataDir = folder.Path(), .backend = backend.Url()});
    const QString player = LogIn(game)->playFabId;
    EXPECT_TRUE(backend.StoredBytes().contains(player.toUtf8()));
    EXPECT_FALSE(QFile::exists(folder.Path("backend.sqlite")));
}

TEST(Online, TheDriversLinesSteerAndWatchTheNetwork) {
    drive::Playthrough play({}, {432, 936});
    const auto run = [&](const QString& line) { drive::Execute(play, drive::SplitLine(line)); };
    SteppedGame& game = play.Stepped();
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
    EXPECT_THROW(run("expect event opened"), Error);
    run("restart");
    run("online");
    run(R"(expect event opened from="top charts")");
    EXPECT_THROW(run("expect event opened from=search"), Error);
}
