#include "novel/state/StateManager.h"

#include "core/Clock.h"
#include "core/DataFolder.h"
#include "core/Flow.h"
#include "novel/Engine.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/uis/UIManager.h"

namespace novel {
namespace {

constexpr size_t kMaxSnapshots = 32;

bool IsNamed(const Service& service, const QStringList& names) {
    const QString className = service.metaObject()->className();
    return names.contains(className) || names.contains(className.section("::", -1));
}

}  // namespace

StateManager::StateManager(Engine& engine, DataFolder& folder) : _engine(engine), _folder(folder) {}

Task<> StateManager::InitializeServiceAsync() {
    _engine.AddPostInitializationTask([this] {
        ReadSettingsAndGlobalState();
        return Task<>();
    });
    _player = _engine.Find<ScriptPlayer>();
    if (_player) connect(_player, &ScriptPlayer::OnStop, this, [this] { PushSnapshot(CaptureState()); });
    return {};
}

bool StateManager::SlotExists(const QString& slot) const {
    return _folder.Exists(FileOf(slot));
}

Task<> StateManager::SaveGameAsync(QString slot) {
    // Between two stories there is nothing to save, and writing that would wipe out the reader's place.
    const bool awaitsStory = _changing && !(_player && _player->Playing());
    if (awaitsStory || !_applying.IsDone()) throw Error(Format("Cannot save {0} while another state is loading", slot));
    co_await Write(slot, CaptureState());
}

void StateManager::DeleteSlot(const QString& slot) {
    _folder.Remove(FileOf(slot));
}

StateMap StateManager::CaptureState() const {
    StateMap state;
    for (const auto& registered : _engine.Services()) registered.service->SaveServiceState(state);
    return state;
}

Task<> StateManager::LoadGameAsync(QString slot) {
    const auto change = BeginChange();
    {
        const Finally end(this, [&] { EndChange(change, &StateManager::OnGameLoadFinished); });
        emit OnGameLoadStarted();
        change.ThrowIfCancelled();
        const auto state = Read(slot);
        if (!state) throw Error(Format("The save {0} is missing or unreadable", slot));
        co_await (_applying = ApplyAsync(_applying, {}, state, change));
        PushSnapshot(*state);
    }
    if (_player && !change.IsCancelled()) _player->ResumeLoaded();
}

Task<> StateManager::ResetStateAsync(QStringList keep, std::vector<FollowUp> followUps) {
    const auto change = BeginChange();
    const Finally end(this, [&] { EndChange(change, &StateManager::OnResetFinished); });
    emit OnResetStarted();
    change.ThrowIfCancelled();
    co_await (_applying = ApplyAsync(_applying, keep, std::nullopt, change));
    for (const FollowUp& followUp : followUps) {
        change.ThrowIfCancelled();
        co_await followUp();
    }
}

CancellationToken StateManager::BeginChange() {
    const auto change = _change.Renew();
    _changing = true;
    _snapshots.clear();
    if (_player) _player->StopAll();
    for (const auto& registered : _engine.Services()) registered.service->BeginStateChange();
    return change;
}

// A change that a later one took over from says nothing: its listeners hear of the end of that one.
void StateManager::EndChange(const CancellationToken& change, void (StateManager::*finished)()) {
    if (change.IsCancelled()) return;
    _changing = false;
    for (const auto& registered : _engine.Services()) registered.service->EndStateChange();
    emit(this->*finished)();
}

Task<> StateManager::ApplyAsync(Task<> before, QStringList keep, std::optional<StateMap> state,
                                CancellationToken change) {
    // A service that is still loading an earlier state must not finish that on top of this one.
    co_await EndOf(before);
    // The caller may be a command or a panel that the reset does away with.
    co_await EndOfFrame();
    change.ThrowIfCancelled();

    for (const auto& registered : _engine.Services()) {
        if (!IsNamed(*registered.service, keep)) registered.service->ResetService();
    }
    if (state) co_await LoadServicesAsync(*state, change);
}

Task<> StateManager::LoadServicesAsync(StateMap state, CancellationToken change) {
    // The UIs come last, since the actors' panels exist only once the actors do.
    Service* const uis = _engine.Find<UIManager>();
    for (const auto& registered : _engine.Services()) {
        if (registered.service != uis) co_await registered.service->LoadServiceStateAsync(state);
        change.ThrowIfCancelled();
    }
    if (uis) co_await uis->LoadServiceStateAsync(state);
    change.ThrowIfCancelled();
}

void StateManager::PushSnapshot(StateMap state) {
    if (_snapshots.size() == kMaxSnapshots) _snapshots.pop_front();
    _snapshots.push_back({std::move(state)});
}

void StateManager::AllowPlayerRollback() {
    if (!_snapshots.empty()) _snapshots.back().playerMayReturn = true;
}

Task<bool> StateManager::RollbackAsync() {
    if (_changing || !_applying.IsDone() || std::ranges::none_of(_snapshots, &Snapshot::playerMayReturn))
        co_return false;
    while (!_snapshots.back().playerMayReturn) _snapshots.pop_back();
    // Its choice is open again, so a further rollback goes to the one before.
    _snapshots.back().playerMayReturn = false;
    const StateMap state = _snapshots.back().state;

    const auto change = _change.Renew();
    if (_player) _player->StopAll();
    emit OnRollbackStarted();
    change.ThrowIfCancelled();
    co_await (_applying = LoadServicesAsync(state, change));
    if (_player) _player->ResumeLoaded();
    co_return true;
}

}  // namespace novel
