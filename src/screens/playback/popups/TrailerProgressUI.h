// The bar that shows how much of a trailer has played.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/playback/popups/TimedPopup.h"

class TrailerProgressUI : public TimedPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(double progress MEMBER _progress NOTIFY progressChanged)
public:
    using TimedPopup::Show;
    void Show(double timer);

signals:
    void progressChanged();

private:
    double _progress = 0;
    Tween _fill;
};
