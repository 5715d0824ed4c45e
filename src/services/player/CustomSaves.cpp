#include "services/player/CustomSaves.h"

#include "novel/Engine.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "services/foundation/AppLifecycle.h"
#include "services/player/PlayerLinks.h"
#include "services/player/PlayerState.h"

Task<> CustomSaves::InitializeServiceAsync() {
    connect(&_lifecycle, &AppLifecycle::OnAppPause, this, &CustomSaves::Upload);
    connect(&_lifecycle, &AppLifecycle::OnAppQuit, this, &CustomSaves::Upload);
    return {};
}

Task<> CustomSaves::SaveGlobalAsync(bool saveRemote) {
    co_await _state.SaveGlobalAsync();
    if (saveRemote) Upload();
}

Task<> CustomSaves::SaveAsync() {
    if (PlayerState::IsPlayingEpisode()) co_return co_await SaveEpisodeAsync();
    co_await _state.SaveGlobalAsync();
    co_await _state.SaveSettingsAsync();
}

Task<> CustomSaves::SaveEpisodeAsync() {
    // Between a reset and the next script there is no place to keep, and writing the slot would lose the one it holds.
    const novel::ScriptPtr script = _player.Playlist();
    if (!script) co_return;
    const double progress = _player.Progress();
    // The slot will resume past the lines that wrote global variables, such as the name that the reader typed.
    co_await WhenAll({PlayerState::SaveSlotAsync(-1, -1), _state.SaveGlobalAsync()});
    PlayerState::SetEpisodeProgress(script->Name(), progress);
}

void CustomSaves::Upload() {
    if (_engine.IsPlayingTest) return;
    _uploader->SaveData();
}
