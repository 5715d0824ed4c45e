/*
 * Prepares a command for a run and looks through its linked list of parameters, by name or for the
 * texts to translate.
 */
#include "novel/script/Command.h"

#include "novel/script/ScriptError.h"
#include "novel/script/Syntax.h"

namespace novel {

bool Command::BeginRun() {
    // Cleared before the condition is tested, so that the condition and the parameters are worked
    // out afresh in each run.
    _valuesOfRun.clear();
    if (IsFaulty()) throw ScriptError(_fault);
    return Condition.Holds();
}

ParameterBase* Command::Find(QStringView name) const {
    for (ParameterBase* parameter = _parameters; parameter; parameter = parameter->_next) {
        if (syntax::SameName(QLatin1String(parameter->_name), name)) return parameter;
    }
    return nullptr;
}

std::vector<QStringView> Command::Originals() const {
    std::vector<QStringView> texts;
    // Each parameter links itself in front of those declared before it.
    for (const ParameterBase* parameter = _parameters; parameter; parameter = parameter->_next) {
        const std::vector<QStringView> own = parameter->Originals();
        // Put in front to undo the list's order: parameters A and B are met as B, A and come out
        // as A, B.
        texts.insert(texts.begin(), own.begin(), own.end());
    }
    return texts;
}

}  // namespace novel
