#include "novel/script/CommandRegistry.h"

#include "novel/script/Command.h"
#include "novel/script/Syntax.h"

namespace novel {

void CommandRegistry::Add(const QString& alias, const QString& className, Factory create) {
    for (Entry& entry : _entries) {
        if (syntax::SameName(entry.alias, alias)) entry.create = create;
    }
    _entries.push_back({alias, className, create});
}

std::unique_ptr<Command> CommandRegistry::Create(QStringView name) const {
    for (const Entry& entry : _entries) {
        if (syntax::SameName(entry.alias, name) || syntax::SameName(entry.className, name)) return entry.create();
    }
    return nullptr;
}

}  // namespace novel
