// One run of the whole game, with or without a window. Nothing of it is left once it is destroyed, so another can
// follow in the same process. The Clock must outlive it.
#pragma once

#include <memory>
#include <vector>

#include "app/GameOptions.h"
#include "core/DebugLog.h"
#include "device/Device.h"
#include "novel/uis/UIManager.h"
#include "ui/debug/DebugConsole.h"
#include "ui/window/Overlays.h"

namespace ui {
class GameWindow;
}

class Game {
public:
    // Throws Error, with a line for the user, when a folder cannot be used.
    Game(const GameOptions& options, const device::Platform& platform);
    ~Game();
    Q_DISABLE_COPY_MOVE(Game)

    // The window must be destroyed before the game.
    std::unique_ptr<ui::GameWindow> CreateWindow();
    // Loads the first scene, which takes it from there.
    void Start();

    const GameOptions& Options() const { return _options; }
    device::Device& Device() { return _device; }
    novel::Engine& Engine() { return *_engine; }
    novel::UIRegistry& UIs() { return _uis; }
    ui::Overlays& Overlays() { return _overlays; }
    ui::DebugConsole& Console() { return _console; }

    // Makes something that is no service of the engine and lasts for the run. Such parts go after the engine, in the
    // reverse order of their making.
    template <class T, class... Arguments>
    T& Own(Arguments&&... arguments) {
        const auto part = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        _parts.push_back(part);
        return *part;
    }

private:
    // The player's log file, from before the device reads its files, so that their complaints are in it.
    struct LogFile {
        explicit LogFile(const DataFolder& data);
        ~LogFile();
        Q_DISABLE_COPY_MOVE(LogFile)
    };

    // First, so that the debug console's log holds the run from its start.
    DebugLog _debugLog;
    const GameOptions _options;
    const Content _content;
    DataFolder _data;
    LogFile _log{_data};
    device::Device _device;
    ui::Overlays _overlays;
    ui::DebugConsole _console{_debugLog};
    novel::UIRegistry _uis;
    std::vector<std::shared_ptr<void>> _parts;
    std::unique_ptr<novel::Engine> _engine;
};
