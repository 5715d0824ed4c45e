// Lets a view bring the navigation tip forward, for a line at which a new reader may not know how to go on.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/playback/tips/InactivityTimer.h"

class InactivityTimerAuthorTextTrigger : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void Trigger() { novel::Get<InactivityTimer>().SetTimer(kSecondsCounted); }

private:
    static constexpr double kSecondsCounted = 5;
};
