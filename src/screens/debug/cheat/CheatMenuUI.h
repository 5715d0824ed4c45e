// The testers' cheat menu, in every build; the debug console opens it. Each section is a presenter of its own, made and
// initialised with the menu, in the order the menu shows them; the menu slides in and out over the game.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

#include "novel/uis/ManagedUI.h"
#include "screens/debug/cheat/CheatScreenTests.h"
#include "screens/debug/cheat/CheatSection.h"

namespace novel {
class Engine;
}

class CheatMenuUI : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(CheatScreenTests* screenTests READ ScreenTests CONSTANT)
public:
    explicit CheatMenuUI(novel::Engine& engine);
    ~CheatMenuUI() override;

    void Start() override;

    CheatScreenTests* ScreenTests() const { return _screenTests; }

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    // Makes a section and keeps it, in the order of the menu.
    template <class T>
    T& Add();

    novel::Engine& _engine;
    std::vector<std::unique_ptr<CheatSection>> _sections;
    CheatScreenTests* _screenTests;
};
