// What a HeartView asks of the heart hunt: whether its heart is still to be found, and the tap that finds it. The
// presenter of a screen that hides hearts hands it to its view, as it does the currency header's toolbars.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/Service.h"

class HeartHuntService;

class HeartViews : public novel::Service {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the screens that hide hearts.")
    // A binding that reaches `Available` through this property is evaluated again whenever a heart is found.
    Q_PROPERTY(HeartViews* current READ Current NOTIFY changed)
public:
    explicit HeartViews(HeartHuntService& hunt);

    const HeartHuntService& Hunt() const { return _hunt; }

    HeartViews* Current() { return this; }
    Q_INVOKABLE bool Available(int heartId) const;
    // Each tap is told to the analytics, also one on a heart already found; the heart counts once.
    Q_INVOKABLE void GetHeart(int heartId);

signals:
    void changed();

private:
    HeartHuntService& _hunt;
};
