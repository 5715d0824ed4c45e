// A whole game on a hand-stepped clock and a fake platform, without a window. Both outlast a relaunch.
#pragma once

#include <QTemporaryDir>
#include <optional>

#include "app/Game.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "device/FakePlatform.h"

class SteppedGame {
public:
    // Makes the game, but does not start it. Without a data folder it gets a fresh one that goes with this object.
    explicit SteppedGame(GameOptions options = {});

    Game& TheGame() { return *_game; }
    device::Device& Device() { return _game->Device(); }

    // Quits as a player does, and lets the work that this starts come to its end.
    void Quit();
    // Drops the game as it is and makes a new one on the same data folder.
    void Recreate();

    Clock clock{Clock::Stepped};
    Log::Collector log;
    FakePlatform platform;

private:
    QTemporaryDir _scratch;
    GameOptions _options;
    std::optional<Game> _game;
};
