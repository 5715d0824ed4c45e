/*
 * Loads a story's scripts one at a time and hands their commands to a callback. ScanStoryAsync
 * waits for each episode's script before it starts the next, which keeps the finds in episode
 * order. A script that is missing or fails to load is skipped, and the scan goes on with the next
 * one.
 */
#include "services/debug/DebugScriptScanner.h"

#include "core/Log.h"
#include "novel/script/ScriptManager.h"
#include "novel/script/ScriptPlayer.h"

DebugScriptScanner::DebugScriptScanner(novel::Later<novel::VariableManager> variables,
                                       novel::Later<novel::ScriptManager> scripts,
                                       novel::Later<novel::ScriptPlayer> player)
    : _customVariableManager(std::move(variables)),
      _scriptManager(std::move(scripts)),
      _scriptPlayer(std::move(player)) {}

QStringList DebugScriptScanner::Statements(const QString& text) {
    QStringList statements;
    for (const QString& statement : text.split(u';')) {
        if (const QString trimmed = statement.trimmed(); !trimmed.isEmpty()) statements << trimmed;
    }
    return statements;
}

// The story and the callback are taken by value, so the coroutine owns them while it is suspended
// and does not depend on the caller's objects.
Task<> DebugScriptScanner::ScanStoryAsync(Story story, Visit visit) {
    for (const EpisodePtr& episode : story.episodes) co_await ScanScriptAsync(episode->scriptName, visit);
}

Task<> DebugScriptScanner::ScanScriptAsync(QString scriptName, Visit visit) {
    // Loading a script that does not exist would count as a resource that failed to load.
    if (!_scriptManager->Exists(scriptName)) co_return;
    novel::ScriptPtr script;
    try {
        script = co_await _scriptManager->LoadScriptAsync(scriptName);
    } catch (const std::exception& error) {
        Log::Warning(Format("The debug console could not read the script {0}: {1}", scriptName, error));
        co_return;
    }
    for (const auto& command : script->Commands()) visit(scriptName, *command);

    // Asked only after the load and the visits, since the player may have moved to another script
    // during the wait. Unloading the script being played would take it from the player; names that
    // differ only in case count as the same script.
    const novel::ScriptPtr& played = _scriptPlayer->Playlist();
    if (!played || played->Name().compare(scriptName, Qt::CaseInsensitive) != 0) {
        _scriptManager->UnloadScript(scriptName);
    }
}
