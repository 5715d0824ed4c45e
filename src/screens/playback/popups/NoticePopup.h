// A short text over the scene, such as that a character will remember a decision.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/playback/popups/TimedPopup.h"

class NoticePopup : public TimedPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed)
    // How far it stands below its usual place.
    Q_PROPERTY(double offsetY MEMBER _offsetY NOTIFY changed)
public:
    using TimedPopup::Show;
    void Show(const QString& text, double offsetY, double hideAfter) {
        _text = text;
        _offsetY = offsetY;
        ShowFor(hideAfter);
    }

private:
    QString _text;
    double _offsetY = 0;
};
