// How a story's text reads: one of four sizes and one of the offered fonts, or each text's own. A pick applies at once
// to every text that follows the font settings and is kept with the engine's settings, so the next launch has it.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace novel {
class FontSettings;
class StateManager;
}  // namespace novel

class ReadingControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    // Small 0, default 1, large 2 and extra large 3. Texts that keep their own size show as the default.
    Q_PROPERTY(int sizeIndex READ SizeIndex NOTIFY changed)
    // The names of the fonts on offer, after an empty one for each text's own.
    Q_PROPERTY(QStringList fontNames READ FontNames CONSTANT)
    Q_PROPERTY(int fontIndex READ FontIndex NOTIFY changed)
public:
    static constexpr int kSizeCount = 4;

    ReadingControl(novel::FontSettings& fonts, novel::StateManager& state, QObject* parent);

    int SizeIndex() const;
    const QStringList& FontNames() const { return _fontNames; }
    int FontIndex() const;

    Q_INVOKABLE void PickSize(int index);
    Q_INVOKABLE void PickFont(int index);

signals:
    void changed();

private:
    novel::FontSettings& _fonts;
    novel::StateManager& _state;
    // The offer is fixed for the engine's life.
    const QStringList _fontNames;
};
