// The state manager's files: slots, the global save and the settings.
#include "core/Clock.h"
#include "core/DataFolder.h"
#include "novel/Engine.h"
#include "novel/state/StateManager.h"

namespace novel {
namespace {

const QString kSettingsSlot = "Settings";

// One record that cannot be read must not cost the player all the others.
void LoadEach(const Engine& engine, void (Service::*load)(const StateMap&), const StateMap& state) {
    for (const auto& registered : engine.Services()) {
        try {
            (registered.service->*load)(state);
        } catch (const JsonError& error) {
            Log::Error(error.Message());
        }
    }
}

}  // namespace

QString StateManager::FileOf(const QString& slot) {
    return QString(kSlotFolder) + '/' + slot + kSlotExtension;
}

std::optional<StateMap> StateManager::Read(const QString& slot) {
    std::optional<StateMap> state;
    _folder.Read(FileOf(slot), [&](const QByteArray& bytes) {
        state = StateMap::Parse(bytes, FileOf(slot));
        return true;
    });
    return state;
}

Task<> StateManager::Write(const QString& slot, const StateMap& state) {
    return _folder.Write(FileOf(slot), state.Serialize());
}

QStringList StateManager::GameSlots() const {
    QStringList names;
    const qsizetype folder = QString(kSlotFolder).size() + 1;
    for (const QString& file : _folder.List(kSlotFolder, kSlotExtension)) {
        const QString slot = file.sliced(folder).chopped(QString(kSlotExtension).size());
        if (slot != kGlobalSlot && slot != kSettingsSlot) names << slot;
    }
    return names;
}

bool StateManager::SlotReadable(const QString& slot) {
    return Read(slot).has_value();
}

std::optional<StateMap> StateManager::StoredGlobalState() {
    return Read(kGlobalSlot);
}

void StateManager::ReadSettingsAndGlobalState() {
    LoadEach(_engine, &Service::LoadSettings, Read(kSettingsSlot).value_or(StateMap()));
    _globalState = Read(kGlobalSlot).value_or(StateMap());
    LoadEach(_engine, &Service::LoadGlobalState, _globalState);
    _filesRead.SetResult();
}

Task<> StateManager::SaveGlobalAsync() {
    if (!std::exchange(_globalSaveDue, true)) _globalSave = SaveGlobalAtEndOfFrameAsync();
    return _globalSave;
}

Task<> StateManager::SaveGlobalAtEndOfFrameAsync() {
    co_await _filesRead.GetTask();
    co_await EndOfFrame();
    if (_globalSaveDue) co_await WriteGlobalState();
}

// Written over the last state, so that the records of services which this build lacks are kept.
Task<> StateManager::WriteGlobalState() {
    _globalSaveDue = false;
    for (const auto& registered : _engine.Services()) registered.service->SaveGlobalState(_globalState);
    return Write(kGlobalSlot, _globalState);
}

Task<> StateManager::ReplaceGlobalStateAsync(StateMap state) {
    const Task<> written = Write(kGlobalSlot, state);
    _globalState = state;
    if (_filesRead.IsDone()) LoadEach(_engine, &Service::LoadGlobalState, state);
    co_await written;
}

Task<> StateManager::SaveSettingsAsync() {
    co_await _filesRead.GetTask();
    StateMap settings;
    for (const auto& registered : _engine.Services()) registered.service->SaveSettings(settings);
    co_await Write(kSettingsSlot, settings);
}

// The game may end in the very frame in which a save was asked for.
void StateManager::DestroyService() {
    if (_globalSaveDue && _filesRead.IsDone()) WriteGlobalState();
}

}  // namespace novel
