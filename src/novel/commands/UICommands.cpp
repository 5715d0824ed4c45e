/*
 * Fades the named screens in or out side by side, and reports the names it could not find once the
 * fades are over.
 */
#include "novel/commands/UICommands.h"

#include "novel/actors/choices/ChoicePanel.h"
#include "novel/script/ScriptError.h"
#include "novel/uis/UIManager.h"

namespace novel {

Task<> UIVisibilityCommand::ExecuteAsync(CommandContext) {
    const auto& uis = Get<UIManager>();
    std::vector<Task<>> fades;
    QStringList unknown;
    for (const QString& name : Names.Get()) {
        ManagedUI* ui = uis.GetUI(name);
        // A cast of null gives null, so an unknown name passes this test and ends in the last
        // branch.
        if (qobject_cast<ChoicePanel*>(ui)) {
            Log::Error(
                "@showUI and @hideUI commands can't be used with choice handlers; use @show/hide commands instead");
        } else if (ui) {
            fades.push_back(ui->ChangeVisibilityAsync(_visible, Time.Maybe()));
        } else {
            unknown.append(name);
        }
    }
    // Awaited before the throw, so that one misspelled name does not keep the other screens from
    // changing.
    co_await WhenAll(std::move(fades));
    if (!unknown.isEmpty()) throw ScriptError("unknown screen " + Quoted(unknown.join(", ")));
}

}  // namespace novel
