// The testers' cheat menu, in every build; the debug console opens it. Each section is a presenter of its own, made and
// initialised with the menu, in the order the menu shows them; the menu slides in and out over the game.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

#include "novel/uis/ManagedUI.h"
#include "screens/debug/cheat/CheatLeaderboards.h"
#include "screens/debug/cheat/CheatLocalSaves.h"
#include "screens/debug/cheat/CheatLogUpload.h"
#include "screens/debug/cheat/CheatSection.h"
#include "screens/debug/cheat/CheatSnapshot.h"

namespace novel {
class Engine;
}

class CheatMenuUI : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(CheatLogUpload* logUpload READ LogUpload CONSTANT)
    Q_PROPERTY(CheatLocalSaves* localSaves READ LocalSaves CONSTANT)
    Q_PROPERTY(CheatSnapshot* snapshot READ Snapshot CONSTANT)
    Q_PROPERTY(CheatLeaderboards* leaderboards READ Leaderboards CONSTANT)
public:
    explicit CheatMenuUI(novel::Engine& engine);
    ~CheatMenuUI() override;

    void Start() override;

    CheatLogUpload* LogUpload() const { return _logUpload; }
    CheatLocalSaves* LocalSaves() const { return _localSaves; }
    CheatSnapshot* Snapshot() const { return _snapshot; }
    CheatLeaderboards* Leaderboards() const { return _leaderboards; }

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    // Makes a section and keeps it, in the order of the menu.
    template <class T>
    T& Add();

    novel::Engine& _engine;
    std::vector<std::unique_ptr<CheatSection>> _sections;
    CheatLogUpload* _logUpload = nullptr;
    CheatLocalSaves* _localSaves = nullptr;
    CheatSnapshot* _snapshot = nullptr;
    CheatLeaderboards* _leaderboards = nullptr;
};
