// Gives a text the font and the size that the player has picked, or else its own. The settings come from the
// presenter of the view; without them the text keeps its own.
//
//     FontChanger { id: reading; settings: panel.fontSettings; defaultFont: Theme.sans; defaultSize: 18 }
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include "novel/uis/FontSettings.h"

namespace ui {

class FontChanger : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(novel::FontSettings* settings READ Settings WRITE SetSettings NOTIFY changed)
    Q_PROPERTY(QString defaultFont MEMBER _defaultFont NOTIFY changed)
    Q_PROPERTY(int defaultSize MEMBER _defaultSize NOTIFY changed)
    // Small, default, large and extra large. Without them the size stays as it is.
    Q_PROPERTY(QList<int> fontSizes MEMBER _fontSizes NOTIFY changed)
    Q_PROPERTY(bool allowFontChange MEMBER _allowFontChange NOTIFY changed)
    Q_PROPERTY(QString font READ Font NOTIFY changed)
    Q_PROPERTY(int size READ Size NOTIFY changed)
public:
    novel::FontSettings* Settings() const { return _settings; }
    void SetSettings(novel::FontSettings* settings);
    QString Font() const;
    int Size() const;

signals:
    void changed();

private:
    QPointer<novel::FontSettings> _settings;
    QString _defaultFont;
    int _defaultSize = 0;
    QList<int> _fontSizes;
    bool _allowFontChange = true;
};

}  // namespace ui
