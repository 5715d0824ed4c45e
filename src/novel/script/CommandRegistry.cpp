/*
 * Keeps the list of known commands and creates a fresh one by alias or class name.
 */
#include "novel/script/CommandRegistry.h"

#include "novel/script/Syntax.h"

namespace novel {

void CommandRegistry::Add(const QString& alias, const QString& className, Factory create, bool preloads) {
    for (Entry& entry : _entries) {
        if (!syntax::SameName(entry.alias, alias)) continue;
        // The earlier entry stays with its class name but now creates the new command, so scripts
        // using either class name get the replacement.
        entry.create = create;
        entry.preloads = preloads;
    }
    _entries.push_back({alias, className, create, preloads});
}

std::unique_ptr<Command> CommandRegistry::Create(QStringView name) const {
    for (const Entry& entry : _entries) {
        if (!syntax::SameName(entry.alias, name) && !syntax::SameName(entry.className, name)) continue;
        auto command = entry.create();
        command->_preloads = entry.preloads;
        return command;
    }
    return nullptr;
}

}  // namespace novel
