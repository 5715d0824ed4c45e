/*
 * Runs a game on a stepped clock, a fake platform and a watched network, and replaces it on
 * request. Each way to a running game ends in Launch, which reads _options as they stand, so a
 * change of device edits them first and then launches. Before a new game is made, the old tray and
 * game are dropped and the clock is settled.
 */
#include "drive/SteppedGame.h"

#include "cloud/Settings.h"

// The transport is picked before the options are moved from, because _network is declared ahead of
// _options.
SteppedGame::SteppedGame(GameOptions options, const QDateTime& startsAt)
    : _network(options.network ? *options.network : _realNetwork), _options(std::move(options)) {
    if (_options.dataDir.isEmpty()) _options.dataDir = _scratch.filePath("player");
    _firstDataDir = _options.dataDir;
    if (_options.language.isEmpty()) _options.language = "en";
    // Like a machine without a desktop, so that a link shows what the game does when no program opens it.
    platform.links.hasBrowser = false;
    _options.network = &_network;
    if (!_options.backendClock) {
        _options.backendClock = [this] {
            return std::chrono::system_clock::time_point(std::chrono::milliseconds(_wallTimeMs));
        };
    }
    QObject::connect(&_network, &WatchedTransport::OnSending,
                     [this] { _wallTimeMs = clock.WallTime().toMSecsSinceEpoch(); });
    if (startsAt.isValid()) clock.SetWallTime(startsAt);
    Recreate();
}

void SteppedGame::SetOnline(bool online) {
    _network.SetOffline(!online);
    if (online) _network.SetSilent(false);
    Device().reachability.SetReachable(online);
}

void SteppedGame::Quit() {
    Device().lifecycle.Quit();
    clock.Settle();
}

void SteppedGame::Recreate() {
    // The tray was made from the game's own parts, so it goes first.
    _tray.reset();
    _game.reset();
    clock.Settle();
    Launch();
}

void SteppedGame::SwitchDevice(const QString& name) {
    _tray.reset();
    _game.reset();
    clock.Settle();
    if (_options.backend.isEmpty()) {
        // Happens once: the address stored below makes later switches skip this block. The
        // database stays in the first player's folder, whichever device is running.
        server::BackendOptions backend{.database = (_firstDataDir + "/backend.sqlite").toStdString(),
                                       .content = ContentOf(_options),
                                       .operatorToken = _options.operatorToken,
                                       .debugMode = _options.debugBuild,
                                       .clock = _options.backendClock};
        _sharedBackend = std::make_unique<server::Backend>(backend);
        _options.backend = QUrl(QString::fromStdString(_sharedBackend->Url()));
    }
    _options.dataDir = DataDirOf(name);
    Launch();
}

GameOptions SteppedGame::OptionsElsewhere(const QString& name) {
    GameOptions options = _options;
    options.dataDir = DataDirOf(name);
    if (options.backend.isEmpty()) {
        const QUrl inside(Get<cloud::Settings>().addresses.playFab);
        // Leaves the scheme, host and port, which is where the other process finds the backend.
        options.backend = inside.adjusted(QUrl::RemovePath | QUrl::RemoveQuery);
    }
    return options;
}

void SteppedGame::Launch() {
    // From the start of each game, since the backend inside it dates what it seeds before the first request.
    _wallTimeMs = clock.WallTime().toMSecsSinceEpoch();
    _game.emplace(_options, platform.Parts(_options.dataDir + "/Pictures/Vantorel"));
    _tray.emplace(Get<device::Notifications>(), Device().data, Device().content);
}
