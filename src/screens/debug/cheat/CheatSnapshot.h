// The cheat menu's state snapshot: keeps the global state in memory and the running game in the slot "RollBackSlotKey",
// and puts both back later, so that a tester can try a branch of a story and return. The snapshot lasts for the run.
// One action at a time, behind the loading popup, which hides however the action ends.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Flow.h"
#include "core/Task.h"
#include "novel/state/StateMap.h"
#include "screens/debug/cheat/CheatSection.h"

class ICustomSaves;
namespace novel {
class Navigator;
class StateManager;
}  // namespace novel

class CheatSnapshot : public CheatSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The cheat menu makes it.")
    Q_PROPERTY(bool hasSnapshot READ HasSnapshot NOTIFY changed)
    Q_PROPERTY(bool busy READ Busy NOTIFY changed)
public:
    static constexpr auto SlotName = "RollBackSlotKey";
    // How long the loading popup takes to fill its bar.
    static constexpr double LoaderSeconds = 1;

    CheatSnapshot(novel::StateManager& state, ICustomSaves& saves, novel::Navigator& navigator);

    bool HasSnapshot() const { return _global.has_value(); }
    bool Busy() const { return _acting.IsRunning(); }

    Q_INVOKABLE void Save() { SaveAsync(); }
    Q_INVOKABLE void Load() { LoadAsync(); }
    Task<> SaveAsync();
    // Before any snapshot it only logs.
    Task<> LoadAsync();

signals:
    void changed();

private:
    void ShowLoader();
    void HideLoader();

    novel::StateManager& _state;
    ICustomSaves& _saves;
    novel::Navigator& _navigator;
    Flow _acting{[this] { emit changed(); }};
    std::optional<novel::StateMap> _global;
};
