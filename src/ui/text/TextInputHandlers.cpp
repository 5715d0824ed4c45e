/*
 * Finds colour spans by searching the text afresh on each call; neither handler keeps state or
 * touches the field, which must apply the result itself.
 */
#include "ui/text/TextInputHandlers.h"

#include <QRegularExpression>

namespace ui {

namespace {

constexpr auto kSpanStart = QLatin1StringView("<color=");
constexpr auto kSpanEnd = QLatin1StringView("</color>");

const QRegularExpression& OpeningTag() {
    static const QRegularExpression tag("<color=.*?>");
    return tag;
}

const QRegularExpression& CompleteSpan() {
    // The content may run over line breaks, and the match ends at the first closing tag.
    static const QRegularExpression span("<color=.*?>.*?</color>", QRegularExpression::DotMatchesEverythingOption);
    return span;
}

}  // namespace

QString MobileTextInputHandler::AfterEdit(const QString& text, int caret) {
    QString mended = text;
    for (const QRegularExpressionMatch& span : CompleteSpan().globalMatch(text)) {
        // In "a<color=red>b</color>c" the span runs from 1 to 21: a caret at 12 removes it,
        // leaving "ac", while one at 1 or 21 does not.
        if (span.capturedStart() < caret && caret < span.capturedEnd()) {
            mended.remove(span.capturedStart(), span.capturedLength());
            break;
        }
    }
    if (!CompleteSpan().match(mended).hasMatch()) {
        const qsizetype lastOpening = mended.lastIndexOf(OpeningTag());
        // "hi <color=red>yo" becomes "hi ".
        if (lastOpening >= 0) mended.truncate(lastOpening);
    }
    return mended;
}

QVariantMap TagBackspaceHandler::Backspace(const QString& text, int caret) {
    if (caret <= 0) return {};
    const qsizetype at = std::min<qsizetype>(caret, text.size());
    const qsizetype start = text.lastIndexOf(kSpanStart, at);
    if (start < 0) return {};
    const qsizetype closing = text.indexOf(kSpanEnd, start);
    if (closing < 0) return {};
    const qsizetype end = closing + kSpanEnd.size();
    // A caret exactly at the end still counts: in "a<color=red>b</color>c", 21 gives "ac" with the
    // caret at 1, and 22 gives an empty map.
    if (at > end) return {};
    return {{"text", QString(text).remove(start, end - start)}, {"caret", int(start)}};
}

}  // namespace ui
