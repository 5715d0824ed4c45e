#include "app/Wiring.h"

#include "app/Game.h"
#include "app/Online.h"
#include "novel/BuiltInServices.h"

namespace {

// What the constructors of services and screens may ask for, besides services and configurations.
void ProvideDevice(novel::Engine& engine, device::Device& device) {
    engine.Provide(device);
    engine.Provide(device.data);
    engine.Provide(device.info);
    engine.Provide(device.clipboard);
    engine.Provide(device.links);
    engine.Provide(device.audio);
    engine.Provide(device.reachability);
    engine.Provide(device.preferences);
    engine.Provide(device.terms);
    engine.Provide(device.lifecycle);
    engine.Provide(device.sharing);
    engine.Provide(device.notificationPermission);
    engine.Provide(device.scenes);
}

void ProvideCloud(Game& game) {
    cloud::Clients& clients = game.Own<Online>(game.Options(), game.Device().content, game.Device().data).Clients();
    novel::Engine& engine = game.Engine();
    engine.Provide(clients);
    engine.Provide(clients.settings);
    engine.Provide(clients.playFab);
    engine.Provide(clients.functions);
    engine.Provide(clients.database);
    engine.Provide(clients.remoteConfig);
    engine.Provide(clients.time);
    engine.Provide(clients.accounts);
    engine.Provide(clients.push);
    engine.Provide(clients.amplitude);
    engine.Provide(clients.appsFlyer);
}

void AddServices(Game& game) {
    novel::Engine& engine = game.Engine();
    engine.Provide(game.UIs());
    novel::AddBuiltInServices(engine);
}

void AddScenes(Game& game) {
    device::Scenes& scenes = game.Device().scenes;
    scenes.Register("Start");
    scenes.Register("Home");
    scenes.Register("Game");
}

}  // namespace

void Wire(Game& game) {
    ProvideDevice(game.Engine(), game.Device());
    ProvideCloud(game);
    AddServices(game);
    AddScenes(game);
}
