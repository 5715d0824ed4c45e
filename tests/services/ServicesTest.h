// The whole game without a window or a start screen. Files written to `content` lie over the built-in content.
#pragma once

#include "drive/SteppedGame.h"
#include "services/foundation/IRemoteConfigManager.h"
#include "support/Testing.h"

class ServicesTest : public testing::Test {
protected:
    // A debug build has the debug behaviour of every part switched on.
    explicit ServicesTest(bool debugBuild = false)
        : game({.contentDirs = {content.Path()}, .debugBuild = debugBuild}) {}

    // Launches the game on the same data folder as before, and ends in the home scene with the engine initialised.
    void Launch() {
        game.Recreate();
        Initialize();
    }

    // Launches on a day of March 2027 ("01 09:00:00"). The backend, whose time the game trusts, follows the same clock.
    void LaunchAt(const QString& time) {
        game.clock.Settle();
        game.clock.SetWallTime(QDateTime::fromString("2027-03-" + time, "yyyy-MM-dd HH:mm:ss"));
        Launch();
        game.clock.Advance(2);
    }

    // The second half of a launch, for a test that prepares the new game first.
    void Initialize() {
        game.clock.AdvanceUntil([this] { return game.Get<IRemoteConfigManager>().IsInitialized(); }, 10);
        Await(game.TheGame().Engine().InitializeAsync());
        game.Device().scenes.Load("Home");
    }

    ScratchFolder content;
    SteppedGame game;
};
