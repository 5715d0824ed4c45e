/*
 * Escapes text for markup, ampersands first so that a new `&lt;` is not escaped again, and
 * reorders colours: `#11223344` becomes `#44112233`.
 */
#include "core/Markup.h"

QString EscapeMarkup(const QString& text) {
    return QString(text).replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

QString OpacityFirst(const QString& color) {
    const bool hasOpacity = color.startsWith('#') && color.size() == 9;
    return hasOpacity ? '#' + color.right(2) + color.mid(1, 6) : color;
}
