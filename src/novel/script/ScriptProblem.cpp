#include "novel/script/ScriptProblem.h"

#include "core/Log.h"
#include "core/Text.h"
#include "novel/script/Script.h"

namespace novel {

ScriptProblem ScriptProblem::Of(const Command& command, const std::exception& error) {
    return {command.OwningScript().Name(), command.LineIndex(), QString::fromUtf8(error.what())};
}

QString ScriptProblem::ToString() const {
    return Format("{0}, line {1}: {2}", scriptName, lineIndex + 1, cause);
}

void ScriptProblem::Report() const {
    Log::Write(isWarning ? Log::Level::Warning : Log::Level::Error, ToString());
}

}  // namespace novel
