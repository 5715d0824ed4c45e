// The base of everything in the engine's registry. A service overrides the hooks it needs.
#pragma once

#include <QObject>

#include "core/Task.h"
#include "novel/state/StateMap.h"

namespace novel {

class Service : public QObject {
    Q_OBJECT
public:
    // All services exist by now, and those that the constructor took are initialised. The global save is not yet read.
    virtual Task<> InitializeServiceAsync() { return {}; }
    // Around a reset or a slot load, but not a rollback. The first is called inside the call that begins it.
    virtual void BeginStateChange() {}
    virtual void EndStateChange() {}
    virtual void ResetService() {}
    // Called on every initialised service, in reverse order, before any is deleted.
    virtual void DestroyService() {}

    // The state of the running story, for slots and rollback.
    virtual void SaveServiceState(StateMap&) const {}
    virtual Task<> LoadServiceStateAsync(StateMap) { return {}; }

    // What follows the player. Loaded once all services are initialised (from an empty map for a new player), and again
    // when another save replaces it in a running game.
    virtual void SaveGlobalState(StateMap&) const {}
    virtual void LoadGlobalState(const StateMap&) {}

    // What stays on this device.
    virtual void SaveSettings(StateMap&) const {}
    virtual void LoadSettings(const StateMap&) {}
};

}  // namespace novel
