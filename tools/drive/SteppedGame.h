// A whole game on a hand-stepped clock and a fake platform, without a window. Both outlast a relaunch.
#pragma once

#include <QDateTime>
#include <QTemporaryDir>
#include <atomic>
#include <optional>

#include "app/Game.h"
#include "cloud/NetworkTransport.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "device/FakePlatform.h"
#include "drive/NotificationTray.h"
#include "network/WatchedTransport.h"
#include "server/Backend.h"

class SteppedGame {
public:
    // Makes the game, but does not start it. Without a data folder it gets a fresh one that goes with this object.
    // `startsAt`, when valid, is the date and time at which the game starts; else it starts now.
    explicit SteppedGame(GameOptions options = {}, const QDateTime& startsAt = {});

    Game& TheGame() { return *_game; }
    device::Device& Device() { return _game->Device(); }
    // A service, provided part or configuration of the running game; throws when there is none.
    template <class T>
    T& Get() {
        return _game->Engine().Get<T>();
    }
    // Null when there is none, or none yet.
    template <class T>
    T* Find() {
        return _game->Engine().Find<T>();
    }
    // Its first managed UI that is a T; null when there is none, or none yet.
    template <class T>
    T* FindUI() {
        const auto* uis = _game->Engine().Find<novel::UIManager>();
        return uis ? uis->GetUI<T>() : nullptr;
    }

    // Quits as a player does, and lets the work that this starts come to its end.
    void Quit();
    // Drops the game as it is and makes a new one on the same data folder.
    void Recreate();
    // Drops the game, and makes the game of another device of that name on the same backend: its own player's folder,
    // the journey's first one for "first". The backend inside the first game goes on outside the games from then on.
    void SwitchDevice(const QString& name);
    // The options of the game of another device on the backend of this one, which is left running: for a game in
    // another process.
    GameOptions OptionsElsewhere(const QString& name);

    // The calls so far, across relaunches, and the means to make some fail.
    WatchedTransport& Network() { return _network; }
    // What the desktop has been asked to show since the game started.
    const NotificationTray& Tray() const { return *_tray; }

    // Cuts or restores the network, and lets the device know. Back online, a silent backend answers again.
    void SetOnline(bool online);

    Clock clock{Clock::Stepped};
    Log::Collector log;
    FakePlatform platform;

private:
    // Makes the game of the options' data folder; there must be none.
    void Launch();
    QString DataDirOf(const QString& name) const { return name == "first" ? _firstDataDir : _scratch.filePath(name); }

    cloud::NetworkTransport _realNetwork;
    WatchedTransport _network;
    std::atomic<qint64> _wallTimeMs = 0;  // As of the latest request; the backend's threads cannot ask the clock.
    QTemporaryDir _scratch;
    GameOptions _options;
    QString _firstDataDir;
    std::unique_ptr<server::Backend> _sharedBackend;
    std::optional<Game> _game;
    std::optional<NotificationTray> _tray;
};
