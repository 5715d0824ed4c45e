#pragma once

#include <QHash>

#include "novel/Service.h"
#include "novel/resources/ResourceLoader.h"
#include "novel/script/CommandRegistry.h"
#include "novel/script/Expressions.h"
#include "novel/script/Script.h"

namespace novel {

class LocalizationManager;
class StateManager;
class VariableManager;

// Loads scripts by name from "Scripts/<name>.story" and keeps them in the selected language. It also holds the
// language's vocabulary: the game adds its commands and functions before the first script is loaded.
class ScriptManager : public Service {
    Q_OBJECT
public:
    ScriptManager(const Content& content, VariableManager& variables, LocalizationManager& localization,
                  StateManager& state);

    CommandRegistry& Commands() { return _commands; }
    ExpressionFunctions& Functions() { return _functions; }
    const Expressions& Evaluator() const { return _evaluator; }

    // Finishes at once for a script that is loaded, and fails for one that does not exist. Its problems are logged.
    Task<ScriptPtr> LoadScriptAsync(QString name);
    // Whether the content has a script of that name, without reading it.
    bool Exists(const QString& name) const;
    // A script stays usable for whoever still holds it, such as the player.
    void UnloadScript(const QString& name) { _loaded.remove(name); }
    void UnloadAllScripts() { _loaded.clear(); }

    // Neither keeps the script nor logs its problems.
    ScriptPtr Parse(QString name, QString text) const;
    ScriptPtr ParseOneOff(QString name, QString text) const;

private:
    ScriptPtr FindAlive(const QString& name);
    void Translate(Script& script) const;

    LocalizationManager& _localization;
    StateManager& _state;
    ResourceLoader _files;
    CommandRegistry _commands;
    ExpressionFunctions _functions;
    Expressions _evaluator;
    QHash<QString, ScriptPtr> _loaded;
    // Those that are loaded, and those that were and are still held elsewhere.
    QHash<QString, std::weak_ptr<Script>> _alive;
};

}  // namespace novel
