// Keeps the debug console's lists fresh: each time the panel opens it has the option container refresh its story
// sections, and each time it closes it saves what the options changed (inside a story the episode's slot, elsewhere
// the global state). Every start of the console makes one, so after two starts each opening refreshes twice.
#pragma once

#include <QObject>

class DebugOptions;
namespace novel {
class Engine;
}
namespace ui {
class DebugConsole;
}

class DebugOptionsHelper : public QObject {
    Q_OBJECT
public:
    // Lives as long as the options, which own it.
    DebugOptionsHelper(ui::DebugConsole& console, DebugOptions& options, novel::Engine& engine);

private:
    void OnPanelVisibilityChanged(bool visible);

    ui::DebugConsole& _console;
    DebugOptions& _options;
    novel::Engine& _engine;
};
