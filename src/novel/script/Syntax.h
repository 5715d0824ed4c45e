#pragma once

#include <QString>
#include <vector>

// The small rules of the script language that the parser, parameters and expressions share. The functions that look
// through quotes, braces and square brackets throw a ScriptError when one is left open.
namespace novel::syntax {

// How deep quotes, braces, brackets and operators may nest; it bounds every recursion.
constexpr int kMaxNesting = 64;
// The most characters that a line of a script or of a translation holds. Nothing a reader is shown is that long, and
// laying out a longer text would cost the window its frames, so such a line is refused when the file is read.
constexpr qsizetype kLongestLine = 10'000;

inline bool IsNameCharacter(QChar character) {
    return character.isLetterOrNumber() || character == u'_';
}

// Names of commands, parameters and functions are compared in any case.
template <typename Text>
bool SameName(const Text& first, QStringView second) {
    return first.size() == second.size() && first.compare(second, Qt::CaseInsensitive) == 0;
}

// The position after the name that begins at `from`; `from` itself when there is none.
qsizetype SkipName(QStringView text, qsizetype from);
// The position after what begins at `from`: an escape, a whole quoted or bracketed group, or else one character.
qsizetype SkipUnit(QStringView text, qsizetype from);

bool IsLabel(QStringView text);
// The character that a backslash before `character` stands for.
QChar Unescaped(QChar character);
// The inside of a text that is one quoted group; any other text as it is.
QStringView WithoutQuotes(QStringView text);
// The trimmed items between the commas that stand outside any group.
std::vector<QStringView> SplitList(QStringView text);
// The lines of a file. A line break at its very end begins no further line.
std::vector<QStringView> SplitLines(QStringView text);
// Throws a ScriptError for a line longer than kLongestLine.
void CheckLength(QStringView line);

}  // namespace novel::syntax
