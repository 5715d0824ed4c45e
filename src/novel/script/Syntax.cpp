/*
 * Splits script text into names, lines, list items and units, mostly as views into the text it is
 * given. A unit is one character, an escaped pair, or a whole quoted or bracketed part; Skip finds
 * its end by recursion, and SplitList and WithoutQuotes rely on it.
 */
#include "novel/script/Syntax.h"

#include <QLocale>
#include <algorithm>

#include "novel/script/ScriptError.h"

namespace novel::syntax {
namespace {

QChar CloserOf(QChar opener) {
    switch (opener.unicode()) {
        case u'"': return u'"';
        case u'{': return u'}';
        case u'[': return u']';
        default: return {};
    }
}

qsizetype Skip(QStringView text, qsizetype from, int depth) {
    const QChar opener = text[from];
    // The escaped character is stepped over unseen, so `\"` closes nothing. The minimum covers a
    // backslash at the very end.
    if (opener == u'\\') return std::min(from + 2, text.size());
    const QChar closer = CloserOf(opener);
    if (closer.isNull()) return from + 1;
    // Limits the recursion, which goes one level deeper for each bracket inside another.
    if (depth > kMaxNesting) throw ScriptError("nested too deeply");

    for (qsizetype position = from + 1; position < text.size();) {
        // Tested before Skip is called, which would take a closing quote for an opening one.
        if (text[position] == closer) return position + 1;
        // Inside quotes `[` is an ordinary character and needs no partner, while `{` still does.
        const bool plainBracket = opener == u'"' && text[position] == u'[';
        position = plainBracket ? position + 1 : Skip(text, position, depth + 1);
    }
    throw ScriptError(Quoted(QString(opener)) + " is never closed");
}

}  // namespace

qsizetype SkipName(QStringView text, qsizetype from) {
    while (from < text.size() && IsNameCharacter(text[from])) ++from;
    return from;
}

qsizetype SkipUnit(QStringView text, qsizetype from) {
    return Skip(text, from, 0);
}

bool IsLabel(QStringView text) {
    const auto allowed = [](QChar character) { return IsNameCharacter(character) || character == u'-'; };
    return !text.isEmpty() && std::ranges::all_of(text, allowed);
}

QChar Unescaped(QChar character) {
    return character == u'n' ? QChar(u'\n') : character;
}

QStringView WithoutQuotes(QStringView text) {
    // `"a" and "b"` starts and ends with a quote, but its first unit ends at 3, so it is returned
    // unchanged.
    if (!text.startsWith(u'"') || SkipUnit(text, 0) != text.size()) return text;
    return text.sliced(1, text.size() - 2);
}

std::vector<QStringView> SplitList(QStringView text) {
    std::vector<QStringView> items;
    qsizetype start = 0;
    for (qsizetype position = 0; position < text.size(); position = SkipUnit(text, position)) {
        // `a, "b, c"` gives two items, as the quoted comma is never looked at. An empty text gives
        // one empty item.
        if (text[position] != u',') continue;
        items.push_back(text.sliced(start, position - start).trimmed());
        start = position + 1;
    }
    items.push_back(text.sliced(start).trimmed());
    return items;
}

std::vector<QStringView> SplitLines(QStringView text) {
    // Left in, the mark would hide an `@` or `==` at the start of the first line.
    if (text.startsWith(QChar::ByteOrderMark)) text = text.sliced(1);
    std::vector<QStringView> lines;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) end = text.size();
        // Blank lines are kept, so that an item's position is its line index; a line break at the
        // very end adds no further line.
        lines.push_back(text.sliced(start, end - start));
        start = end + 1;
    }
    return lines;
}

void CheckLength(QStringView line) {
    if (line.size() <= kLongestLine) return;
    throw ScriptError("the line is longer than " + QLocale(QLocale::English).toString(kLongestLine) + " characters");
}

}  // namespace novel::syntax
