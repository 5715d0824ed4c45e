/*
 * Loads scripts on demand, shares one instance per name and keeps each in the selected language. A
 * load first looks for a living instance, then reads, parses and translates the file and enters it
 * in both tables: _loaded owns it, while _alive only watches it. A change of locale goes through
 * _alive, so it also reaches scripts that were unloaded but are still held.
 */
#include "novel/script/ScriptManager.h"

#include "core/Files.h"
#include "novel/commands/BuiltInCommands.h"
#include "novel/resources/LocalizationManager.h"
#include "novel/script/ScriptError.h"
#include "novel/script/ScriptParser.h"
#include "novel/state/StateManager.h"

namespace novel {
namespace {

const QString kEnding = "story";

}  // namespace

// The evaluator keeps a reference to _functions, so functions the game adds later are known to it
// without further steps.
ScriptManager::ScriptManager(const Content& content, VariableManager& variables, LocalizationManager& localization,
                             StateManager& state)
    : _localization(localization), _state(state), _files(content, "Scripts"), _evaluator(variables, _functions) {
    AddBuiltInCommands(_commands);
    connect(&localization, &LocalizationManager::OnLocaleChanged, this, [this] {
        for (const auto& alive : std::as_const(_alive)) {
            if (const ScriptPtr script = alive.lock()) Translate(*script);
        }
    });
}

Task<ScriptPtr> ScriptManager::LoadScriptAsync(QString name) {
    if (ScriptPtr script = FindAlive(name)) co_return script;
    const auto bytes = co_await _files.LoadDataAsync(name, kEnding);
    if (!bytes) {
        _state.ResourceFailedToLoad = true;
        throw ScriptError("unknown script " + Quoted(name));
    }
    // Somebody else may have loaded it meanwhile.
    if (ScriptPtr script = FindAlive(name)) co_return script;

    const ScriptPtr script = Parse(name, QString::fromUtf8(*bytes));
    for (const ScriptProblem& problem : script->Problems()) problem.Report();
    Translate(*script);
    _loaded.insert(name, script);
    _alive.insert(name, script);
    co_return script;
}

bool ScriptManager::Exists(const QString& name) const {
    return !_files.Locate(name, {kEnding}).isEmpty();
}

ScriptPtr ScriptManager::Parse(QString name, QString text) const {
    return ScriptParser::Parse(std::move(name), std::move(text), ScriptParser::Use::Story, _commands, _evaluator);
}

// The result never enters _alive, so a change of locale does not reach it.
ScriptPtr ScriptManager::ParseOneOff(QString name, QString text) const {
    return ScriptParser::Parse(std::move(name), std::move(text), ScriptParser::Use::OneOff, _commands, _evaluator);
}

// Takes an unloaded script that is still held back into _loaded, so that its holder and the new
// caller share one instance. Gives null for an unknown name or when the last holder has let go.
ScriptPtr ScriptManager::FindAlive(const QString& name) {
    const ScriptPtr script = _alive.value(name).lock();
    if (script) _loaded.insert(name, script);
    return script;
}

// Read on the spot, so that no line is printed in the language that was just left.
void ScriptManager::Translate(Script& script) const {
    const QString name = script.Name() + '.' + _localization.SelectedLocale();
    const QString path = _files.Locate(name, {kEnding});
    // Script "Intro" in locale "de" looks for "Intro.de". When there is no such file, a
    // translation made from empty text still replaces that of the previous language.
    const auto bytes = path.isEmpty() ? std::nullopt : ReadFile(path);
    std::vector<ScriptProblem> problems;
    script.SetTranslation({name, QString::fromUtf8(bytes.value_or(QByteArray())), _evaluator, problems});
    for (const ScriptProblem& problem : problems) problem.Report();
}

}  // namespace novel
