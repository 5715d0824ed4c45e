// What the debug console's two script scanners share: the engine's variables, scripts and player, and one read through
// the commands of an episode's script. A scan lends the script from the script manager and gives it back afterwards,
// unless it is the script being played.
#pragma once

#include <QObject>
#include <functional>

#include "core/Task.h"
#include "novel/Later.h"

namespace novel {
class Command;
class ScriptManager;
class ScriptPlayer;
class VariableManager;
}  // namespace novel

class DebugScriptScanner : public QObject {
    Q_OBJECT
public:
    DebugScriptScanner(novel::Later<novel::VariableManager> variables, novel::Later<novel::ScriptManager> scripts,
                       novel::Later<novel::ScriptPlayer> player);

    // The statements of an assignment text, split at ";" and trimmed, without empty ones: "a = 1; b = 2" gives two.
    static QStringList Statements(const QString& text);

protected:
    // Visits every command of the script in order. A script that cannot be loaded visits nothing.
    Task<> ScanScriptAsync(QString scriptName, std::function<void(const novel::Command&)> visit);

    novel::Later<novel::VariableManager> _customVariableManager;

private:
    novel::Later<novel::ScriptManager> _scriptManager;
    novel::Later<novel::ScriptPlayer> _scriptPlayer;
};
