/*
 * Builds a lookup from original to translation in one pass: a '<' line is held until the '>' line
 * after it completes the pair. A line that breaks the form is reported by its index, counted from
 * 0, and reading goes on. Keys and values are views into the stored text.
 */
#include "novel/script/Translation.h"

#include "novel/script/Expressions.h"
#include "novel/script/ScriptError.h"
#include "novel/script/Syntax.h"

namespace novel {

Translation::Translation(const QString& name, QString text, const Expressions& evaluator,
                         std::vector<ScriptProblem>& problems)
    : _text(std::move(text)) {
    QStringView original;
    int lineIndex = -1;
    for (const QStringView written : syntax::SplitLines(_text)) {
        ++lineIndex;
        const QStringView line = written.trimmed();
        if (line.isEmpty() || line.startsWith(u"//")) continue;
        const QStringView content = line.sliced(1).trimmed();
        // An original serves only the next line that is neither blank nor a comment: after "< a"
        // and "> b", a further "> c" is reported.
        const QStringView before = std::exchange(original, {});
        try {
            syntax::CheckLength(line);
            if (line.front() == u'<') {
                original = content;
            } else if (line.front() != u'>') {
                throw ScriptError("a line of a translation begins with '<' or '>'");
            } else if (before.isEmpty()) {
                throw ScriptError("no '<' line before this translation");
            } else if (!content.isEmpty()) {
                // Done before the insert, so that a text which throws here leaves no pair.
                evaluator.Checker().Interpolate(content);
                _pairs.insert(before, content);
            }
        } catch (const ScriptError& error) {
            problems.push_back({name, lineIndex, error.Message()});
        }
    }
}

std::optional<QStringView> Translation::Find(QStringView original) const {
    const auto found = _pairs.constFind(original);
    return found == _pairs.cend() ? std::nullopt : std::optional(*found);
}

}  // namespace novel
