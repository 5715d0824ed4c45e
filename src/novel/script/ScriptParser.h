#pragma once

#include <QString>
#include <vector>

#include "novel/script/Script.h"

namespace novel {

class Branch;
class CommandRegistry;

// Turns text into a Script. It never fails: a mistake becomes one of the script's problems, and the other lines stand.
class ScriptParser {
public:
    // The labels that a one-off script jumps to are those of whatever is played at the time, so they are not checked.
    enum class Use { Story, OneOff };

    static ScriptPtr Parse(QString name, QString text, Use use, const CommandRegistry& commands,
                           const Expressions& evaluator);

private:
    ScriptParser(Script& script, const CommandRegistry& commands) : _script(script), _commands(commands) {}

    void ParseLines();
    void ParseLine(QStringView line);
    void ParseLabel(QStringView label);
    void ParseCommand(QStringView line);
    void ParsePlainLine(QStringView line);
    void ParseValues(Command& command, QStringView values);
    void Assign(Command& command, QStringView key, QStringView value);
    Command& AddCommand(QStringView name);
    void CheckParameters(const Command& command);
    void CheckLines(const QStringList& lines);
    void LinkBranch(Branch& branch);
    void CheckLabels();
    void Report(int lineIndex, QString cause, bool isWarning = false);

    struct OpenBlock {
        int lineIndex;
        Branch* lastBranch;
    };
    struct LabelUse {
        int lineIndex;
        QString label;
    };

    Script& _script;
    const CommandRegistry& _commands;
    int _lineIndex = 0;
    std::vector<OpenBlock> _openBlocks;
    std::vector<LabelUse> _labelUses;
};

}  // namespace novel
