#include "screens/debug/cheat/CheatSnapshot.h"

#include "core/Log.h"
#include "core/Text.h"
#include "novel/state/StateManager.h"
#include "novel/uis/Navigator.h"
#include "screens/debug/cheat/CheatMenuUI.h"
#include "services/player/ICustomSaves.h"
#include "ui/widgets/FakeLoaderPopup.h"

CheatSnapshot::CheatSnapshot(novel::StateManager& state, ICustomSaves& saves, novel::Navigator& navigator)
    : _state(state), _saves(saves), _navigator(navigator) {}

Task<> CheatSnapshot::SaveAsync() {
    const auto acting = _acting.TryEnter();
    if (!acting) co_return;
    ShowLoader();
    const Finally hide(this, [this] { HideLoader(); });
    try {
        // The global save is written from the live state, which the state manager then holds.
        co_await _saves.SaveGlobalAsync(false);
        novel::StateMap global = _state.GlobalState();
        co_await _state.SaveGameAsync(SlotName);
        _global = std::move(global);
        Log::Info("CheatMenu: State saved in memory.");
        SetStatus("Snapshot taken");
    } catch (const std::exception& error) {
        Log::Error(QString("CheatMenu: The state cannot be saved: ") + error.what());
        SetStatus("The snapshot failed");
    }
}

Task<> CheatSnapshot::LoadAsync() {
    const auto acting = _acting.TryEnter();
    if (!acting) co_return;
    {
        ShowLoader();
        const Finally hide(this, [this] { HideLoader(); });
        if (!_global) {
            Log::Warning("CheatMenu: No Save State.");
            SetStatus("No snapshot yet");
            co_return;
        }
        // Checked first, so that a slot that cannot be loaded leaves the global state as it is.
        if (!_state.SlotReadable(SlotName)) {
            Log::Error(Format("CheatMenu: The snapshot's slot {0} is missing or unreadable.", SlotName));
            SetStatus("Loading the snapshot failed");
            co_return;
        }
        try {
            // Into the live state first, so that the save after it writes the snapshot and not what it replaces.
            co_await _state.ReplaceGlobalStateAsync(*_global);
            co_await _saves.SaveGlobalAsync(false);
            co_await _state.LoadGameAsync(SlotName);
        } catch (const std::exception& error) {
            Log::Error(QString("CheatMenu: The state cannot be loaded: ") + error.what());
            SetStatus("Loading the snapshot failed");
            co_return;
        }
    }
    SetStatus("Snapshot loaded");
    // The menu steps aside, so that the game shows.
    if (auto* menu = _navigator.Find<CheatMenuUI>()) {
        menu->Show();
        menu->OnHideButtonCLicked();
    }
}

void CheatSnapshot::ShowLoader() {
    if (auto* loader = _navigator.Find<FakeLoaderPopup>()) loader->Show(LoaderSeconds);
}

void CheatSnapshot::HideLoader() {
    if (auto* loader = _navigator.Find<FakeLoaderPopup>()) loader->Hide();
}
