// Keeps a copy of the global save with the player's account, and runs cloud scripts.
//
// Nothing is uploaded for a player until their copy has been downloaded and either taken or turned down. A download
// that fails is repeated, and an upload that was held back meanwhile follows it.
#pragma once

#include "core/Flow.h"
#include "core/Timer.h"
#include "novel/Engine.h"
#include "services/account/AccountLinks.h"
#include "services/account/PlayFabService.h"

class ICustomSaves;
namespace device {
class Device;
}
namespace novel {
class StateManager;
class UIManager;
}  // namespace novel

class PlayFabDataService : public novel::Service, public IGlobalSaveUploader {
    Q_OBJECT
public:
    static constexpr auto SaveKey = "GlobalSave";

    // The saves and the UIs start long after the download, which they wait for.
    PlayFabDataService(novel::Engine& engine, device::Device& device, cloud::PlayFabClient& client,
                       PlayFabService& login, novel::StateManager& state, IDataDifferenceAlert& differenceAlert,
                       novel::Later<ICustomSaves> saves, novel::Later<novel::UIManager> uis);

    // Ends with the first download, however that goes; without a login it waits for one.
    Task<> InitializeServiceAsync() override;
    // The save that was read rules over the balances mirrored in the preferences.
    void LoadGlobalState(const novel::StateMap& state) override;

    void SaveData() override;
    void LoadData() { GetUserData(DataPriority::None); }
    Task<> GetUserData(DataPriority dataPriority);

    // The answer comes through the two signals, which every listener hears. Offline or without a login, none comes.
    Task<> ExecuteCloudScript(QString cloudScriptFunctionName, Json functionParameter);

    QString PlayFabId() const { return _login.PlayFabId(); }
    bool IsLoaded() const { return _isLoaded; }
    // A download failed, or found no copy.
    bool FailedToLoad() const { return _failedToLoad; }
    // A downloaded copy is being decided on or applied.
    bool IsFetching() const { return _fetching.IsRunning(); }

signals:
    // A downloaded copy has replaced the state of the running game.
    void OnDataUpdated();
    // The player logged in has had their copy taken or turned down, or has none: what the game holds is theirs now.
    void OnDataDecided();
    void CloudScriptCallSuccess(const Json& functionResult);
    void CloudScriptCallError();

private:
    Task<> HandleLoginAsync(bool changedPlayer);
    Task<> FetchData(Task<> earlierFetch, QString player, QString jsonData, DataPriority priority);
    Task<bool> IsRemotePriority(novel::StateMap remoteData);
    Task<> ApplyAsync(novel::StateMap remoteData);
    void RewriteMirrors(const novel::StateMap& save);
    Task<> SaveAfterStartAsync();
    void MarkDecided(const QString& player);
    void MarkFailed();
    bool IsDecided() const { return _decidedFor == PlayFabId(); }
    void RepeatDownload();
    Task<> UploadAsync();

    novel::Engine& _engine;
    device::Device& _device;
    cloud::PlayFabClient& _client;
    PlayFabService& _login;
    novel::StateManager& _state;
    IDataDifferenceAlert& _differenceAlert;
    novel::Later<ICustomSaves> _saves;
    novel::Later<novel::UIManager> _uis;
    const bool _freshInstall;

    CompletionSource<> _firstDownload;
    DataPriority _dataPriority = DataPriority::None;
    std::optional<QString> _decidedFor;
    Flow _choosing;
    Flow _downloading;
    Flow _fetching;
    Task<> _lastFetch;
    Timer _repeat{TimeKind::Real};
    bool _uploadHeldBack = false;
    bool _isLoaded = false;
    bool _failedToLoad = false;
};
