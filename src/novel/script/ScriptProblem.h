#pragma once

#include <QString>
#include <exception>

namespace novel {

class Command;

// Something wrong with a line of a script.
struct ScriptProblem {
    QString scriptName;
    int lineIndex = 0;
    QString cause;
    bool isWarning = false;

    static ScriptProblem Of(const Command& command, const std::exception& error);

    // "Harbour1, line 12: unknown label 'harbor'"
    QString ToString() const;
    // Writes it to the log.
    void Report() const;
};

}  // namespace novel
