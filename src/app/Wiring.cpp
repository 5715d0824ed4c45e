#include "app/Wiring.h"

#include "app/Game.h"

namespace {

void AddScenes(Game& game) {
    device::Scenes& scenes = game.Device().scenes;
    scenes.Register("Start");
    scenes.Register("Home");
    scenes.Register("Game");
}

}  // namespace

void Wire(Game& game) {
    AddScenes(game);
}
