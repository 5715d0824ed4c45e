/*
 * Downloads the player's cloud copy after a login, decides whether it or the local save wins, and
 * uploads the local save once that is settled. GetUserData fetches the copy, FetchData queues and
 * judges it, ApplyAsync puts it in place, and MarkDecided opens the way for uploads. The decision
 * is tied to a player id, so a change of player closes that way again. Small mirrors of the save
 * in the preferences serve for the comparison, and they are brought in line with the save before
 * it.
 */
#include "services/account/PlayFabDataService.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/Signals.h"
#include "device/Device.h"
#include "novel/state/StateManager.h"
#include "novel/uis/UIManager.h"
#include "services/account/SaveSummary.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"

namespace {

constexpr double kRepeatSeconds = 10;
constexpr double kSaveAfterStartSeconds = 5;
constexpr int kHttpOk = 200;
// Set once this device has been compared with a cloud copy. Without it a reader of first episodes would count as a
// fresh install at every launch, and lose whatever had not been uploaded.
constexpr auto kComparedKey = "CloudSaveCompared";

}  // namespace

// Whether this is a fresh install is settled here once, because the keys it looks for are written
// later in the same run.
PlayFabDataService::PlayFabDataService(novel::Engine& engine, device::Device& device, cloud::PlayFabClient& client,
                                       PlayFabService& login, novel::StateManager& state,
                                       IDataDifferenceAlert& differenceAlert, novel::Later<ICustomSaves> saves,
                                       novel::Later<novel::UIManager> uis)
    : _engine(engine),
      _device(device),
      _client(client),
      _login(login),
      _state(state),
      _differenceAlert(differenceAlert),
      _saves(std::move(saves)),
      _uis(std::move(uis)),
      _freshInstall(!device.preferences.HasKey(Constants::TotalEpisodesCountKey) &&
                    !device.preferences.HasKey(kComparedKey)) {
    connect(&login, &PlayFabService::OnLoggedIn, this, [this](bool changedPlayer) { HandleLoginAsync(changedPlayer); });
}

// Without a login LoadData returns at once, and the task stays open until the login handler has
// brought a download to its end.
Task<> PlayFabDataService::InitializeServiceAsync() {
    LoadData();
    return _firstDownload.GetTask();
}

Task<> PlayFabDataService::HandleLoginAsync(bool changedPlayer) {
    if (!changedPlayer) co_return LoadData();

    // From here until MarkDecided uploads are held back, so the progress of the previous player
    // cannot overwrite the copy of the new one.
    _decidedFor.reset();
    PlayerState::SetIsDataPendingToFetch(true);
    // Keeps RepeatDownload from starting a download while the player is still choosing. The choice
    // then goes to GetUserData, which enters `_downloading` before this is released.
    const auto choosing = _choosing.Enter();
    GetUserData(co_await _uis->GetUI<IDataPriorityUI>()->ChooseAsync());
}

Task<> PlayFabDataService::GetUserData(DataPriority dataPriority) {
    _dataPriority = dataPriority;
    if (!_client.IsClientLoggedIn()) co_return;
    const auto downloading = _downloading.Enter();
    // Kept from before the request, since another player may have logged in by the time the answer
    // arrives.
    const QString player = PlayFabId();
    const auto data = co_await _client.GetUserData();

    if (!data) {
        Log::Warning(Format("Failed to load UserData with error: {0}", data.GetError().Report()));
        // Start-up does not wait for the repeat: MarkFailed lets the game begin without the copy,
        // while uploads stay held back.
        _repeat.Once(kRepeatSeconds, [this] { RepeatDownload(); });
        MarkFailed();
    } else if (!data->contains(SaveKey)) {
        Log::Warning("PlayFab.GetUserDataResult: No GlobalSave found!");
        // With no copy in the cloud there is nothing to lose, so the player counts as decided and
        // uploads may begin.
        MarkDecided(player);
        MarkFailed();
    } else {
        const Task<> fetch = FetchData(_lastFetch, player, data->value(SaveKey), dataPriority);
        // Replaced before the wait, so that a download arriving meanwhile queues behind this fetch
        // and not behind the one before it.
        _lastFetch = fetch;
        co_await fetch;
    }
}

Task<> PlayFabDataService::FetchData(Task<> earlierFetch, QString player, QString jsonData, DataPriority priority) {
    // One at a time, so that each is compared with what the one before has left on the device.
    co_await earlierFetch;
    // The player changed while this waited its turn; the copy is dropped without deciding anything
    // for the new one.
    if (player != PlayFabId()) co_return;
    auto fetching = _fetching.Enter();
    try {
        // A copy that the player has turned down need not be readable.
        if (priority != DataPriority::Local) {
            const auto remoteData = novel::StateMap::Parse(jsonData.toUtf8(), SaveKey);
            // Remote takes the copy without a comparison; None leaves it to IsRemotePriority.
            if (priority == DataPriority::Remote || co_await IsRemotePriority(remoteData)) {
                co_await ApplyAsync(remoteData);
            }
        }
    } catch (const Error& error) {
        Log::Error(Format("PlayFabDataService.FetchData Catching exception on fetch remote data: {0}", error));
        // The player stays undecided, so a copy that could not be read or applied is not
        // overwritten by an upload.
        co_return MarkFailed();
    }
    // Released before MarkDecided, whose listeners would otherwise still see IsFetching as true.
    fetching.reset();
    _isLoaded = true;
    MarkDecided(player);
    _firstDownload.SetResult();
}

// Tells whether the cloud copy replaces the local save. The clear cases come first: a copy without
// variables loses, a missing local save or an untouched fresh install takes the copy, and equal
// summaries keep what is here. What remains goes to the player, where asking is called for, and to
// the episode counts.
Task<bool> PlayFabDataService::IsRemotePriority(novel::StateMap remoteData) {
    const auto variables = novel::VariableManager::GlobalVariablesOf(remoteData);
    if (!variables) co_return false;
    if (!_engine.Initialized()) {
        // The mirrors may speak of a save that is lost.
        const auto stored = _state.StoredGlobalState();
        if (!stored) co_return true;
        RewriteMirrors(*stored);
    }
    const SaveSummary local = SaveSummary::Of(_device.preferences);
    // A game that had to start without its copy is still a fresh install while nothing has been played.
    if (_freshInstall && !IsDecided() && local.episodes == 0) co_return true;
    // A copy that does not say how many episodes were played cannot be compared, and the local
    // save stays.
    if (!variables->contains(Constants::TotalEpisodesCountKey)) co_return false;
    // A copy without its balances is damaged, and must not replace them with nothing.
    if (!variables->contains(Constants::KeysAlias) || !variables->contains(Constants::DiamondsAlias)) {
        throw Error("The cloud copy holds no balance of keys or of diamonds.");
    }

    const SaveSummary remote = SaveSummary::Of(*variables);
    if (remote == local) co_return false;
    // A choice that was still open when the game ended is put to the player again.
    const bool ask = !_login.LoggedInWithCustomId() || PlayerState::IsDataPendingToFetch();
    if (ask && co_await _differenceAlert.IsRemotePriority()) co_return true;
    // The higher count wins and a tie stays with the device: 12 in the cloud against 9 here takes
    // the copy, 9 against 9 does not.
    co_return remote.episodes > local.episodes;
}

void PlayFabDataService::LoadGlobalState(const novel::StateMap& state) {
    RewriteMirrors(state);
}

// A kill or a failed write can leave the mirrors and the save apart, and only the save holds what was played.
void PlayFabDataService::RewriteMirrors(const novel::StateMap& save) {
    const auto variables = novel::VariableManager::GlobalVariablesOf(save);
    if (!variables) return;
    const SaveSummary saved = SaveSummary::Of(*variables);
    if (saved == SaveSummary::Of(_device.preferences)) return;
    Log::Info("The balances that the cloud save compares are rewritten from the global save.");
    saved.MirrorTo(_device.preferences);
}

Task<> PlayFabDataService::ApplyAsync(novel::StateMap remoteData) {
    const auto variables = novel::VariableManager::GlobalVariablesOf(remoteData).value_or(novel::Variables());
    co_await _state.ReplaceGlobalStateAsync(remoteData);
    // Follows the replacement, so that the mirrors describe the state now in place and the next
    // comparison starts from it.
    SaveSummary::Of(variables).MirrorTo(_device.preferences);
    // The game cannot be saved through the engine yet. The save is left to a task of its own,
    // because waiting for it here would hold up the first download, which start-up may be waiting
    // for.
    if (!_engine.Initialized()) {
        SaveAfterStartAsync();
        co_return;
    }
    co_await _saves->SaveGlobalAsync(true);
    emit OnDataUpdated();
}

Task<> PlayFabDataService::SaveAfterStartAsync() {
    co_await WaitSignal(_engine, &novel::Engine::OnInitializationFinished);
    co_await Delay(kSaveAfterStartSeconds);
    co_await _saves->SaveGlobalAsync(false);
}

void PlayFabDataService::MarkDecided(const QString& player) {
    // A late answer for a player who has since been replaced must not open uploads for the current
    // one.
    if (player != PlayFabId()) return;
    _decidedFor = player;
    _device.preferences.SetInt(kComparedKey, 1);
    if (PlayerState::IsDataPendingToFetch()) PlayerState::SetIsDataPendingToFetch(false);
    // Comes after `_decidedFor` is set, or SaveData would hold the upload back once more. The flag
    // is cleared first, so one held-back upload is made however many were asked for.
    if (std::exchange(_uploadHeldBack, false)) SaveData();
    emit OnDataDecided();
}

void PlayFabDataService::MarkFailed() {
    // Never cleared again: it stays true even when a repeated download succeeds later.
    _failedToLoad = true;
    _firstDownload.SetResult();
}

void PlayFabDataService::RepeatDownload() {
    // Does nothing once the matter is decided or while a choice or a download is under way, as
    // those lead to a result themselves. Otherwise it uses the priority of the last attempt, so
    // the player's choice is not lost.
    if (!IsDecided() && !_choosing.IsRunning() && !_downloading.IsRunning()) GetUserData(_dataPriority);
}

void PlayFabDataService::SaveData() {
    // An upload asked for offline is dropped and not marked as held back; a later call has to
    // bring it.
    if (!_device.reachability.IsReachable() || _engine.TerminatedSession) return;
    if (!_client.IsClientLoggedIn() || !_engine.Initialized()) return;
    if (!IsDecided()) {
        // MarkDecided makes up for this upload, with the state the game has by then, which may
        // come from the cloud copy.
        _uploadHeldBack = true;
        return RepeatDownload();
    }
    UploadAsync();
}

Task<> PlayFabDataService::UploadAsync() {
    // Serialized before the request, so what is sent is the state at the time of the call.
    const QByteArray save = _state.GlobalState().Serialize(_device.debugBuild);
    const auto version = co_await _client.UpdateUserData(SaveKey, QString::fromUtf8(save));
    if (!version)
        co_return Log::Warning(Format("Failed to save UserData with error: {0}", version.GetError().Report()));
    Log::Info(Format("User Data updated successfully {0} Data Version: {1}", "\n", version.Value()));
}

Task<> PlayFabDataService::ExecuteCloudScript(QString cloudScriptFunctionName, Json functionParameter) {
    if (!_device.reachability.IsReachable() || !_client.IsClientLoggedIn()) co_return;
    Log::Info("[ExecuteCloudScript] = " + cloudScriptFunctionName + " ...");
    const auto result = co_await _client.ExecuteCloudScript(cloudScriptFunctionName, std::move(functionParameter));
    if (result) {
        emit CloudScriptCallSuccess(result.Value());
        co_return;
    }

    const cloud::Error& error = result.GetError();
    // With status 200 the request itself went through and the error lies in the answer; other
    // statuses are logged with their HTTP details. Both end in the same signal.
    if (error.httpStatus == kHttpOk) {
        Log::Error(Format("[OnCloudScriptCallSuccess] ERROR! {0} -- {1}", error.name, error.message));
    } else {
        Log::Error(Format("[OnCloudScriptCallError] HTTP:{0}\n [OnCloudScriptCallError] ERROR:{1} -- {2}\n {3}\n",
                          error.httpStatus, error.name, error.message, error.details));
    }
    emit CloudScriptCallError();
}
