#include "drive/SteppedGame.h"

SteppedGame::SteppedGame(GameOptions options) : _options(std::move(options)) {
    if (_options.dataDir.isEmpty()) _options.dataDir = _scratch.filePath("player");
    if (_options.language.isEmpty()) _options.language = "en";
    Recreate();
}

void SteppedGame::Quit() {
    Device().lifecycle.Quit();
    clock.Settle();
}

void SteppedGame::Recreate() {
    _game.reset();
    clock.Settle();
    _game.emplace(_options, platform.Parts(_options.dataDir + "/pictures"));
}
