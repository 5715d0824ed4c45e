// What a text field does to keep the colour spans of its text, <color=...>...</color>, whole: an edit inside one, or a
// Backspace from a keyboard right after or within it, takes the whole span away rather than leave broken markup.
// EmojiTextField applies both where the game writes spans into it; in what a player types, a tag is only text.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantMap>

namespace ui {

class MobileTextInputHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The text after an edit that left the caret at `caret`: without the first complete span that the caret lies
    // strictly inside, and then, when an opening tag remains with no complete span anywhere, cut from the last
    // opening tag to its end. The field puts the caret at the end when this changes the text.
    Q_INVOKABLE static QString AfterEdit(const QString& text, int caret);
};

class TagBackspaceHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // For a Backspace with the caret at `caret` within the last span that opens at or before it, up to just after its
    // "</color>": {text: the text without that span, caret: where the span began}. Empty when Backspace is left to do
    // what it always does.
    Q_INVOKABLE static QVariantMap Backspace(const QString& text, int caret);
};

}  // namespace ui
