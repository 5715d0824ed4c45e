/*
 * Reads a script's text line by line into commands, then settles what needs the whole text.
 * ParseLine sorts each line into a label, a command or a plain line; both kinds of command go
 * through AddCommand and Assign. A fault is thrown as a ScriptError and caught per line in
 * ParseLines, while a warning goes straight to Report and parsing carries on. Jumps and `@if`
 * blocks depend on lines further down, so they wait in _labelUses and _openBlocks until the last
 * line is read.
 */
#include "novel/script/ScriptParser.h"

#include <algorithm>

#include "novel/commands/Conditions.h"
#include "novel/script/CommandRegistry.h"
#include "novel/script/ScriptError.h"
#include "novel/script/Syntax.h"

namespace novel {
namespace {

// The length of the "key:" that begins at `from`, or 0. Its value must follow at once, which tells it from a colon in
// a sentence.
qsizetype KeyLength(QStringView text, qsizetype from) {
    if (!text[from].isLetter()) return 0;
    const qsizetype colon = syntax::SkipName(text, from);
    // SkipName may stop at the end of the text, so the size test must come before text[colon] is
    // read. `wait:false` gives 5, the colon included; `wait: false` and a bare `wait:` give 0.
    const bool isKey = colon + 1 < text.size() && text[colon] == u':' && !text[colon + 1].isSpace();
    return isKey ? colon + 1 - from : 0;
}

struct PlainLine {
    QStringView author;
    QStringView look;
    QStringView text;
};

// "Mira (smile): Hello.", "Mira: Hello." or else narration.
PlainLine SplitPlainLine(QStringView line) {
    // The line must not be empty, because front() is read; ParseLine has already dropped empty
    // ones.
    const QStringView author = line.first(line.front().isLetter() ? syntax::SkipName(line, 0) : 0);
    QStringView rest = line.sliced(author.size());
    QStringView look;
    if (rest.startsWith(u" (")) {
        const qsizetype end = rest.indexOf(u"): ");
        // In " (smile): Hello." the closing bracket is at 7, so the look is the 5 characters from
        // 2, and ": Hello." is left for the test below. With empty brackets `end` is 2 and the
        // rest still starts with " (", so the whole line becomes narration.
        if (end > 2) {
            look = rest.sliced(2, end - 2);
            rest = rest.sliced(end + 1);
        }
    }
    if (author.isEmpty() || !rest.startsWith(u": ")) return {.author = {}, .look = {}, .text = line};
    return {author, look, rest.sliced(2).trimmed()};
}

}  // namespace

ScriptPtr ScriptParser::Parse(QString name, QString text, Use use, const CommandRegistry& commands,
                              const Expressions& evaluator) {
    auto script = std::make_shared<Script>(std::move(name), std::move(text), evaluator);
    ScriptParser parser(*script, commands);
    parser.ParseLines();
    if (use == Use::Story) parser.CheckLabels();
    script->ListPreloading();
    // Unclosed blocks and unknown labels are reported after all the lines, so the list is not in
    // line order yet. On one line errors come before warnings, as false sorts before true.
    std::ranges::sort(script->_problems, {}, [](const ScriptProblem& problem) {
        return std::tie(problem.lineIndex, problem.isWarning, problem.cause);
    });
    return script;
}

void ScriptParser::ParseLines() {
    const auto lines = syntax::SplitLines(_script._text);
    _script._lineCount = static_cast<int>(lines.size());
    _script._commands.reserve(lines.size());
    for (const QStringView line : lines) {
        // Tells the handler below whether the failing line had added its command yet. Without it,
        // an unknown command name would put the fault on the command of an earlier line.
        const int countBefore = _script.CommandCount();
        try {
            syntax::CheckLength(line.trimmed());
            ParseLine(line.trimmed());
        } catch (const ScriptError& error) {
            Report(_lineIndex, error.Message());
            // A faulty command stays, so that the story does not run past a broken jump as if it were not there.
            if (_script.CommandCount() > countBefore) _script._commands.back()->_fault = error.Message();
        }
        // Counts blank, comment and faulty lines too, so that the index stays that of the line in
        // the text.
        ++_lineIndex;
    }
    for (const OpenBlock& block : _openBlocks) Report(block.lineIndex, "'@if' has no '@end'");
}

void ScriptParser::ParseLine(QStringView line) {
    if (line.isEmpty() || line.startsWith(u"//")) return;
    if (line.startsWith(u"==")) {
        ParseLabel(line.sliced(2).trimmed());
    } else if (line.startsWith(u'@')) {
        ParseCommand(line.sliced(1));
    } else {
        ParsePlainLine(line);
    }
}

void ScriptParser::ParseLabel(QStringView label) {
    if (!syntax::IsLabel(label)) throw ScriptError("a label is one word, not " + Quoted(label));
    const QString name = label.toString();
    if (_script._labels.contains(name)) throw ScriptError("the label " + Quoted(label) + " is already used");
    // A label stands for the command that is added next: after 3 commands it gets index 3. A label
    // at the very end points one past the last command.
    _script._labels.insert(name, _script.CommandCount());
}

void ScriptParser::ParseCommand(QStringView line) {
    const auto nameLength = std::ranges::find_if(line, [](QChar c) { return c.isSpace(); }) - line.begin();
    Command& command = AddCommand(line.first(nameLength));
    auto* branch = dynamic_cast<Branch*>(&command);
    // Linked before the values are read, so that an `@if` with a faulty value still opens its
    // block and its `@end` is not reported as well.
    if (branch) LinkBranch(*branch);
    // The values keep their leading space, by which ParseValues knows that a word starts there.
    ParseValues(command, line.sliced(nameLength));
    if (branch && command.Condition.HasValue()) throw ScriptError("'if:' cannot be used on this line");
    CheckParameters(command);
}

void ScriptParser::ParsePlainLine(QStringView line) {
    const PlainLine parts = SplitPlainLine(line);
    Command& command = AddCommand(u"print");
    command._isPlainLine = true;
    // The text goes to the parameter without a name. Narration has an empty author and look, which
    // Assign passes over.
    Assign(command, {}, parts.text);
    Assign(command, u"author", parts.author);
    Assign(command, u"look", parts.look);
    CheckParameters(command);
}

void ScriptParser::ParseValues(Command& command, QStringView values) {
    QStringView key;
    qsizetype valueStart = 0;
    for (qsizetype position = 0; position < values.size();) {
        // A key counts only at the start of a word, and SkipUnit steps over a quoted or bracketed
        // part as a whole, so a "key:" inside one remains part of the value.
        const bool wordStarts = position > 0 && values[position - 1].isSpace();
        const qsizetype keyLength = wordStarts ? KeyLength(values, position) : 0;
        if (keyLength == 0) {
            position = syntax::SkipUnit(values, position);
            continue;
        }
        // A key ends the value before it. In " wait:false look:smile" the key at 1 closes an empty
        // nameless value, the one at 12 assigns "false" to `wait`, and the call after the loop
        // assigns "smile" to `look`.
        Assign(command, key, values.sliced(valueStart, position - valueStart).trimmed());
        key = values.sliced(position, keyLength - 1);
        position += keyLength;
        valueStart = position;
    }
    Assign(command, key, values.sliced(valueStart).trimmed());
}

void ScriptParser::Assign(Command& command, QStringView key, QStringView value) {
    if (value.isEmpty()) return;
    ParameterBase* parameter = command.Find(key);
    if (!parameter) {
        Report(_lineIndex, key.isEmpty() ? "unexpected value " + Quoted(value) : "unknown parameter " + Quoted(key),
               true);
        return;
    }
    // Only a warning: the later value replaces the earlier one.
    if (parameter->HasValue()) Report(_lineIndex, Quoted(key) + " is given twice", true);
    parameter->_written = value;
    parameter->Check();

    if (parameter->_kind == ParameterBase::Kind::Lines) CheckLines(parameter->ReadLines());
    if (parameter->_kind == ParameterBase::Kind::Place && !parameter->IsDynamic()) {
        Place place;
        parameter->Read(place);
        // A place without a script name means a label of this script, which may stand further
        // down, so it is only noted here. A dynamic place is not checked, as its value is not
        // known before play.
        if (place.script.isEmpty()) _labelUses.push_back({_lineIndex, place.label});
    }
}

Command& ScriptParser::AddCommand(QStringView name) {
    auto command = _commands.Create(name);
    if (!command) throw ScriptError("unknown command " + Quoted(name));
    command->_script = &_script;
    command->_lineIndex = _lineIndex;
    // Must come before the command is added, while the count is still the index that the command
    // will get.
    if (command->Preloads()) _script._mayPreload.push_back(_script.CommandCount());
    return *_script._commands.emplace_back(std::move(command));
}

void ScriptParser::CheckParameters(const Command& command) {
    for (const ParameterBase* parameter = command._parameters; parameter; parameter = parameter->_next) {
        if (!(parameter->_flags & Required) || parameter->HasValue()) continue;
        const QString name = QString::fromLatin1(parameter->_name);
        throw ScriptError(name.isEmpty() ? "the command needs a value" : Quoted(name) + " is missing");
    }
}

// Lines that are played later are parsed now too, so that the writer hears of their mistakes with all the others.
void ScriptParser::CheckLines(const QStringList& lines) {
    // Both the inner script and its parser are thrown away at the end; only what they found is
    // kept.
    Script inner(_script._name, lines.join(u'\n'), _script._evaluator);
    ScriptParser parser(inner, _commands);
    parser.ParseLines();
    for (const ScriptProblem& problem : inner._problems) Report(_lineIndex, problem.cause, problem.isWarning);
    // Jumps out of the inner lines are checked against the labels of the outer script, together
    // with its own. They carry the outer line's index, since an inner index means nothing to the
    // writer.
    for (const LabelUse& use : parser._labelUses) _labelUses.push_back({_lineIndex, use.label});
}

void ScriptParser::LinkBranch(Branch& branch) {
    if (branch.GetRole() == Branch::Role::If) {
        // The innermost open block is at the back. Each later branch of the block is linked from
        // the one before: `@if` to `@else`, then `@else` to `@end`, which closes the block.
        _openBlocks.push_back({_lineIndex, &branch});
        return;
    }
    if (_openBlocks.empty()) throw ScriptError("there is no '@if' for this line");
    // A reference to the block's own pointer, so that assigning to it below moves the block on to
    // this branch.
    Branch*& last = _openBlocks.back().lastBranch;
    const bool closes = branch.GetRole() == Branch::Role::End;
    if (last->GetRole() == Branch::Role::Else && !closes) throw ScriptError("only '@end' can follow '@else'");
    last->SetNext(branch);
    last = &branch;
    if (closes) _openBlocks.pop_back();
}

void ScriptParser::CheckLabels() {
    for (const LabelUse& use : _labelUses) {
        if (!_script.FindLabel(use.label)) Report(use.lineIndex, "unknown label " + Quoted(use.label));
    }
}

void ScriptParser::Report(int lineIndex, QString cause, bool isWarning) {
    _script._problems.push_back({_script._name, lineIndex, std::move(cause), isWarning});
}

}  // namespace novel
