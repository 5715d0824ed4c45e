// Saves, loads and resets the state of all services: the running story (slots, rollback), the global save, the
// settings.
#pragma once

#include <QStringList>

#include "novel/Service.h"

class DataFolder;

namespace novel {

class Engine;

class StateManager : public Service {
    Q_OBJECT
public:
    using FollowUp = std::function<Task<>()>;

    StateManager(Engine& engine, DataFolder& folder);

    // Has the settings and the global save read as the first post-initialisation task.
    Task<> InitializeServiceAsync() override;

    bool SlotExists(const QString& slot) const;
    // The state is taken inside the call.
    Task<> SaveGameAsync(QString slot);
    Task<> LoadGameAsync(QString slot);
    void DeleteSlot(const QString& slot);

    // Resets every service but those whose class is named in `keep`, then awaits the follow-up tasks in order.
    Task<> ResetStateAsync(QStringList keep = {}, std::vector<FollowUp> followUps = {});

    // Saves begun in one frame are one write, of the state at that frame's end. One begun before the global save has
    // been read waits for that, so it cannot overwrite it.
    Task<> SaveGlobalAsync();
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

private:
    StateMap _globalState;
};

}  // namespace novel
