#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "novel/script/Command.h"
#include "novel/script/ScriptProblem.h"
#include "novel/script/Translation.h"

namespace novel {

// A parsed script: its commands in order, which is the playlist the player walks. Line indexes count every line of the
// file from 0 and are the same in every language; command indexes count only the lines that can be played.
class Script {
public:
    Script(QString name, QString text, const Expressions& evaluator)
        : _name(std::move(name)), _text(std::move(text)), _evaluator(evaluator) {}
    Q_DISABLE_COPY_MOVE(Script)

    const QString& Name() const { return _name; }
    const QString& Text() const { return _text; }
    int LineCount() const { return _lineCount; }
    const std::vector<std::unique_ptr<Command>>& Commands() const { return _commands; }
    int CommandCount() const { return static_cast<int>(_commands.size()); }
    // The indexes of the commands that have something to preload, in order, and one of those that load the same thing:
    // few, however long the script.
    const std::vector<int>& PreloadingIndexes() const { return _preloading; }
    // From the top down.
    const std::vector<ScriptProblem>& Problems() const { return _problems; }

    // The index of the first command after a label or from a line on; the command count when none follows.
    std::optional<int> FindLabel(const QString& label) const;
    int IndexAtLine(int lineIndex) const;
    // The line count for an index past the last command.
    int LineOfIndex(int index) const { return index < CommandCount() ? _commands[index]->LineIndex() : _lineCount; }

    // The main value of the command on a line, as written: a printed text, a choice's summary, a `set` expression.
    std::optional<QString> RawText(int lineIndex) const;

    QStringView Translate(QStringView text) const { return _translation.Find(text).value_or(text); }
    // How many translations have been set, so that what was read through an earlier one can be told apart.
    int TranslationCount() const { return _translationCount; }
    // Lists again what to preload, since a translation may name other things.
    void SetTranslation(Translation translation);

    const Expressions& Evaluator() const { return _evaluator; }

private:
    friend class ScriptParser;

    void ListPreloading();

    const QString _name;
    const QString _text;  // the commands' parameters point into it
    const Expressions& _evaluator;
    int _lineCount = 0;
    std::vector<std::unique_ptr<Command>> _commands;
    // Those whose class overrides the preload, which the parser lists.
    std::vector<int> _mayPreload;
    std::vector<int> _preloading;
    QHash<QString, int> _labels;
    std::vector<ScriptProblem> _problems;
    Translation _translation;
    int _translationCount = 0;
};

using ScriptPtr = std::shared_ptr<Script>;

}  // namespace novel
