// The save service. It also uploads the global save, as last written, when the game is paused or quits.
#pragma once

#include "novel/Later.h"
#include "novel/Service.h"
#include "services/player/ICustomSaves.h"

class AppLifecycle;
struct IGlobalSaveUploader;
namespace novel {
class Engine;
class ScriptPlayer;
class StateManager;
}  // namespace novel

class CustomSaves : public novel::Service, public ICustomSaves {
    Q_OBJECT
public:
    // The uploader is the account's, which the saves need only when they upload: they stand without it.
    CustomSaves(novel::Engine& engine, novel::StateManager& state, novel::ScriptPlayer& player, AppLifecycle& lifecycle,
                novel::Later<IGlobalSaveUploader> uploader)
        : _engine(engine), _state(state), _player(player), _lifecycle(lifecycle), _uploader(std::move(uploader)) {}

    Task<> InitializeServiceAsync() override;

    Task<> SaveGlobalAsync(bool saveRemote) override;
    Task<> SaveAsync() override;

private:
    Task<> SaveEpisodeAsync();
    void Upload();

    novel::Engine& _engine;
    novel::StateManager& _state;
    novel::ScriptPlayer& _player;
    AppLifecycle& _lifecycle;
    novel::Later<IGlobalSaveUploader> _uploader;
};
