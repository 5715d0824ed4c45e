/*
 * One pattern cuts the line into tokens, trying a comment, a quoted text, key="value" and a plain
 * run in that order. Quoted texts are unescaped and marked as quoted; other words just lose their
 * quotes.
 */
#include "drive/Line.h"

#include <QRegularExpression>

namespace drive {

namespace {

QString Unescape(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool escaped = text[i] == '\\';
        // The pattern pairs each backslash in a quoted text with a character after it, so this
        // step stays inside the text.
        if (escaped) ++i;
        plain += escaped && text[i] == 'n' ? QChar('\n') : text[i];
    }
    return plain;
}

}  // namespace

double Word::Number() const {
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber) throw Error(AsWritten() + " is not a number");
    return number;
}

Words SplitLine(const QString& line) {
    static const QRegularExpression tokens(R"re(#.*|"((?:[^"\\]|\\.)*)"|[^\s"]+="[^"]*"|\S+)re");
    Words words;
    for (const QRegularExpressionMatch& token : tokens.globalMatch(line)) {
        QString text = token.captured();
        if (text.startsWith('#')) break;
        if (token.hasCaptured(1)) {
            words.append({Unescape(token.captured(1)), true});
        } else if (text.count('"') % 2 != 0) {
            throw Error("a quote is not closed");
        } else {
            words.append({text.remove('"'), false});  // key="two words" is one word.
        }
    }
    return words;
}

}  // namespace drive
