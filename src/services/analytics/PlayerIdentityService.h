// Chooses the player's id from the backend's user data, the backend's global save, this device's global save and its
// preferences, in this order, and writes the choice back. After a failed read it uploads nothing.
#pragma once

#include "cloud/PlayFabClient.h"
#include "core/Flow.h"
#include "novel/Engine.h"
#include "services/analytics/PlayerIdentity.h"

struct IGlobalSaveUploader;
namespace novel {
class StateManager;
}

class PlayerIdentityService : public novel::Service {
    Q_OBJECT
public:
    PlayerIdentityService(novel::Engine& engine, novel::StateManager& state, PlayerIdentity& identity,
                          cloud::PlayFabClient& playFab, IGlobalSaveUploader& uploader)
        : _engine(engine), _state(state), _identity(identity), _playFab(playFab), _uploader(uploader) {}

    Task<> InitializeServiceAsync() override;
    // For when a downloaded global save has been applied to the running game.
    Task<> RefreshAfterPlayFabAccountChangeAsync();

private:
    Task<> FetchRemoteIdentityCandidatesAsync();
    Task<> ResolveAtStartAsync();
    Task<> ResolveAfterStateLoadedAsync();
    Task<> SaveCanonicalUuidToPlayFab(QString uuid);
    void UploadGlobalMirrorToPlayFab();

    novel::Engine& _engine;
    novel::StateManager& _state;
    PlayerIdentity& _identity;
    cloud::PlayFabClient& _playFab;
    IGlobalSaveUploader& _uploader;
    QString _remoteUserDataUuid;
    QString _remoteGlobalSaveUuid;
    bool _remoteKnown = false;
    Flow _refreshing;
};
