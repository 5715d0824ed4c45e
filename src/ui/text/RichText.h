// Turns the game's markup (see core/Markup.h) into what a Text with `textFormat: Text.StyledText` draws.
// Anything that is not one of our tags is shown as written.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace ui {

class RichText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // Inline sprites are drawn spriteSize units high; the font's pixel size suits.
    Q_INVOKABLE static QString ToStyled(const QString& markup, int spriteSize = 16);
    Q_INVOKABLE static QString Escape(const QString& text);
    // A player's own text, shown exactly as written, with its emoji drawn (see EmojiHelper::PlayerMarkup).
    Q_INVOKABLE static QString FromPlayer(const QString& text, int spriteSize = 16);
};

}  // namespace ui
