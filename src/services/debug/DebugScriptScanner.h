// What the debug console's two script scanners share: the engine's variables, scripts and player, and the read through
// the commands of a story's scripts. A story's scripts are read one after another, in the order of its episodes, so
// that what is found keeps that order; a scan lends each script from the script manager and gives it back afterwards,
// unless it is the script being played.
#pragma once

#include <QObject>
#include <functional>

#include "core/Task.h"
#include "novel/Later.h"
#include "services/catalogue/Story.h"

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
    using Visit = std::function<void(const QString& scriptName, const novel::Command& command)>;

    // Visits every command of the story's scripts, in order. A script that cannot be loaded visits nothing.
    Task<> ScanStoryAsync(Story story, Visit visit);

    novel::Later<novel::VariableManager> _customVariableManager;

private:
    Task<> ScanScriptAsync(QString scriptName, Visit visit);

    novel::Later<novel::ScriptManager> _scriptManager;
    novel::Later<novel::ScriptPlayer> _scriptPlayer;
};
