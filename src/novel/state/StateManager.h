// Saves, loads and resets the state of all services: the running story (slots, rollback), the global save, the
// settings.
#pragma once

#include <QStringList>
#include <deque>

#include "core/Cancellation.h"
#include "novel/Service.h"

class DataFolder;

namespace novel {

class Engine;
class ScriptPlayer;

class StateManager : public Service {
    Q_OBJECT
public:
    using FollowUp = std::function<Task<>()>;

    StateManager(Engine& engine, DataFolder& folder);

    // The slot that holds what belongs to no story.
    static constexpr auto kGlobalSlot = "GlobalSave";
    // Slots are files "<folder>/<slot><extension>" in the player's folder.
    static constexpr auto kSlotFolder = "saves";
    static constexpr auto kSlotExtension = ".json";
    static QString FileOf(const QString& slot);

    // Has the settings and the global save read as the first post-initialisation task.
    Task<> InitializeServiceAsync() override;
    void DestroyService() override;

    bool SlotExists(const QString& slot) const;
    // The slots of the stories, whichever they are: all but those of the global save and the settings.
    QStringList GameSlots() const;
    // Reads the slot through: false when it is missing, or when it and the copy before are both damaged and so set
    // aside.
    bool SlotReadable(const QString& slot);
    // The state is taken inside the call. Fails while a reset or a load is under way.
    Task<> SaveGameAsync(QString slot);
    // A load or a reset stops the story at once, and cancels an earlier one that is still under way.
    Task<> LoadGameAsync(QString slot);
    void DeleteSlot(const QString& slot);

    // Resets every service but those whose class is named in `keep`, then awaits the follow-up tasks in order.
    Task<> ResetStateAsync(QStringList keep = {}, std::vector<FollowUp> followUps = {});

    // The running story's state, as a slot would hold it.
    StateMap CaptureState() const;
    // A snapshot is taken at every `@stop`, and the latest few are kept. Whoever takes a choice calls this to make the
    // newest one a point that the player may return to.
    void AllowPlayerRollback();
    // Returns to the latest such point; false when there is none.
    Task<bool> RollbackAsync();

    // Saves begun in one frame are one write, of the state at that frame's end. One begun before the global save has
    // been read waits for that, so it cannot overwrite it.
    Task<> SaveGlobalAsync();
    // The global save on the disk: nothing for a new player, and when the file and the copy before it are both damaged.
    std::optional<StateMap> StoredGlobalState();
    // As last saved or loaded.
    const StateMap& GlobalState() const { return _globalState; }
    // Writes another global save in place of this device's. During the start it is the one that will be read; in a
    // running game every service also loads it, inside the call.
    Task<> ReplaceGlobalStateAsync(StateMap state);
    Task<> SaveSettingsAsync();

    // A script or picture that the story needed could not be loaded.
    bool ResourceFailedToLoad = false;

signals:
    // The two started signals are raised inside the call that begins the change; the finished ones also after a
    // failure.
    void OnGameLoadStarted();
    void OnGameLoadFinished();
    void OnResetStarted();
    void OnResetFinished();
    void OnRollbackStarted();

private:
    struct Snapshot {
        StateMap state;
        bool playerMayReturn = false;
    };

    CancellationToken BeginChange();
    void EndChange(const CancellationToken& change, void (StateManager::*finished)());
    Task<> ApplyAsync(Task<> before, QStringList keep, std::optional<StateMap> state, CancellationToken change);
    Task<> LoadServicesAsync(StateMap state, CancellationToken change);
    void PushSnapshot(StateMap state);

    std::optional<StateMap> Read(const QString& slot);
    Task<> Write(const QString& slot, const StateMap& state);
    void ReadSettingsAndGlobalState();
    Task<> SaveGlobalAtEndOfFrameAsync();
    Task<> WriteGlobalState();

    Engine& _engine;
    DataFolder& _folder;
    ScriptPlayer* _player = nullptr;

    CancellationSource _change;
    bool _changing = false;
    // The services being reset and loaded for the latest change.
    Task<> _applying;
    std::deque<Snapshot> _snapshots;

    CompletionSource<> _filesRead;
    StateMap _globalState;
    Task<> _globalSave;
    bool _globalSaveDue = false;
};

}  // namespace novel
