#include "core/Markup.h"

QString EscapeMarkup(const QString& text) {
    return QString(text).replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}
