// Gives a text the font and the size that the player has picked, or else its own.
//
//     FontChanger { id: reading; defaultFont: Theme.sans; defaultSize: 18; fontSizes: [16, 18, 21, 26] }
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace novel {
class FontSettings;
}

namespace ui {

class FontChanger : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString defaultFont MEMBER _defaultFont NOTIFY changed)
    Q_PROPERTY(int defaultSize MEMBER _defaultSize NOTIFY changed)
    // Small, default, large and extra large. Without them the size stays as it is.
    Q_PROPERTY(QList<int> fontSizes MEMBER _fontSizes NOTIFY changed)
    Q_PROPERTY(bool allowFontChange MEMBER _allowFontChange NOTIFY changed)
    Q_PROPERTY(QString font READ Font NOTIFY changed)
    Q_PROPERTY(int size READ Size NOTIFY changed)
public:
    FontChanger();

    QString Font() const;
    int Size() const;

signals:
    void changed();

private:
    novel::FontSettings& _settings;
    QString _defaultFont;
    int _defaultSize = 0;
    QList<int> _fontSizes;
    bool _allowFontChange = true;
};

}  // namespace ui
