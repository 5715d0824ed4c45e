/*
 * Gathers candidates for the player's id, picks the first valid one and spreads it to the
 * preferences, the global save and PlayFab. The start fetches the remote candidates at once,
 * resolves in a post-initialization task and uploads when the engine is initialized; an account
 * change runs the same steps in a row. _remoteKnown links them: it is set only after a successful
 * read, and both uploads check it.
 */
#include "services/analytics/PlayerIdentityService.h"

#include "core/Log.h"
#include "novel/state/StateManager.h"
#include "novel/state/VariableManager.h"
#include "services/foundation/Constants.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerLinks.h"

namespace {

constexpr auto kUserDataKey = "PlayerUuid";
constexpr auto kGlobalSaveKey = "GlobalSave";

// A save that does not parse costs only this candidate: the empty result fails the UUID check and
// the next one is tried.
QString UuidInGlobalSave(const QString& save) {
    try {
        const auto variables = novel::VariableManager::GlobalVariablesOf(novel::StateMap::Parse(save.toUtf8()));
        return variables ? variables->value(Constants::PlayerUuidKey) : QString();
    } catch (const JsonError& error) {
        Log::Warning(Format("PlayerIdentity: failed to inspect UUID in remote GlobalSave: {0}", error));
        return {};
    }
}

}  // namespace

Task<> PlayerIdentityService::InitializeServiceAsync() {
    // Added now rather than at construction, so that it runs after the state manager's own, which reads the global
    // save. The upload waits for the end of the start, when the cloud save takes uploads.
    _engine.AddPostInitializationTask([this] { return ResolveAtStartAsync(); });
    _engine.WhenInitialized(this, [this] { UploadGlobalMirrorToPlayFab(); });
    return FetchRemoteIdentityCandidatesAsync();
}

Task<> PlayerIdentityService::RefreshAfterPlayFabAccountChangeAsync() {
    // Held to the end of the coroutine, across both awaits, so that a second call meanwhile
    // returns without clearing the candidates under the first.
    const auto refreshing = _refreshing.TryEnter();
    if (!refreshing) co_return;
    co_await FetchRemoteIdentityCandidatesAsync();
    co_await ResolveAfterStateLoadedAsync();
    if (_engine.Initialized()) UploadGlobalMirrorToPlayFab();
}

// A global save that the disk refuses must not stop the game from starting; the id is kept in the preferences.
Task<> PlayerIdentityService::ResolveAtStartAsync() {
    try {
        co_await ResolveAfterStateLoadedAsync();
    } catch (const Error& error) {
        Log::Warning("PlayerIdentity: " + error.Message());
    }
}

Task<> PlayerIdentityService::FetchRemoteIdentityCandidatesAsync() {
    // Cleared before the login check, so that a previous account's ids cannot be chosen after a
    // logout or a failed read.
    _remoteUserDataUuid.clear();
    _remoteGlobalSaveUuid.clear();
    _remoteKnown = false;
    if (!_playFab.IsClientLoggedIn()) co_return;

    const auto data = co_await _playFab.GetUserData({kUserDataKey, kGlobalSaveKey});
    if (!data) {
        Log::Warning("PlayerIdentity: failed to read PlayFab identity: " + data.GetError().Report());
        co_return;
    }
    // Means that the read succeeded, not that it found an id: an account with none stored still
    // gets the choice written to it.
    _remoteKnown = true;
    _remoteUserDataUuid = data->value(kUserDataKey);
    if (data->contains(kGlobalSaveKey)) _remoteGlobalSaveUuid = UuidInGlobalSave(data->value(kGlobalSaveKey));
}

Task<> PlayerIdentityService::ResolveAfterStateLoadedAsync() {
    const QString local = GlobalValues::ReadText(Constants::PlayerUuidKey);
    const QStringList candidates = {_remoteUserDataUuid, _remoteGlobalSaveUuid, local, _identity.Current()};
    // The search needs no check for the end, because Current() closes the list and is always
    // valid. With no id in the user data and a valid one in the remote save, the second candidate
    // wins over a different local one.
    const QString resolved = std::ranges::find_if(candidates, &PlayerIdentity::IsValidUuidV4)->toLower();
    if (resolved != _identity.Current())
        Log::Info("PlayerIdentity: canonical UUID restored from the backend or the save.");
    _identity.SetCanonical(resolved);

    if (local.toLower() != resolved) {
        GlobalValues::WriteText(Constants::PlayerUuidKey, resolved);
        co_await _state.SaveGlobalAsync();
    }
    // Not awaited, so readiness does not depend on the backend's answer.
    SaveCanonicalUuidToPlayFab(resolved);
    _identity.MarkReady();
}

Task<> PlayerIdentityService::SaveCanonicalUuidToPlayFab(QString uuid) {
    if (!_remoteKnown || _remoteUserDataUuid.toLower() == uuid) co_return;
    const auto saved = co_await _playFab.UpdateUserData(kUserDataKey, uuid);
    if (!saved) {
        Log::Warning("PlayerIdentity: failed to save PlayFab identity: " + saved.GetError().Report());
        co_return;
    }
    _remoteUserDataUuid = uuid;
    Log::Info("PlayerIdentity: canonical UUID saved to PlayFab UserData.");
}

void PlayerIdentityService::UploadGlobalMirrorToPlayFab() {
    if (_remoteKnown) _uploader.SaveData();
}
