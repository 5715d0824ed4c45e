/*
 * Builds one run of the game and takes it down again: scenes first, then the engine, then the
 * parts made through Own.
 */
#include "app/Game.h"

#include "app/Wiring.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "ui/window/GameWindow.h"

Game::Game(const GameOptions& options, const device::Platform& platform)
    : _options(options),
      _content(ContentOf(options)),
      _data(options.dataDir),
      _device(_data, _content, platform, options.language, options.debugBuild),
      _engine(std::make_unique<novel::Engine>(_content)) {
    Clock::Current().SetTimeScale(1);
    // Should this throw, ~Game does not run, and the members go in reverse order of declaration,
    // which still puts the engine before the parts.
    Wire(*this);
}

Game::~Game() {
    _device.scenes.Unload();
    // Done by hand, as the member would otherwise last until after the loop below.
    _engine.reset();
    while (!_parts.empty()) _parts.pop_back();
}

Game::LogFile::LogFile(const DataFolder& data) {
    Log::OpenFile(data.PathOf("logs/game.log"));
}

Game::LogFile::~LogFile() {
    Log::CloseFile();
}

std::unique_ptr<ui::GameWindow> Game::CreateWindow() {
    return std::make_unique<ui::GameWindow>(_device, *_engine, _overlays);
}

void Game::Start() {
    _device.scenes.Load("Start");
}
