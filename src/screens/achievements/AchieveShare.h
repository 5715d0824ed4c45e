// Shares an achievement with a picture of part of the screen. While `sharing`, the view hides its share and close
// buttons, so that they are not in the picture.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include "core/Flow.h"
#include "services/progress/achievements/AchievementsService.h"

class AchieveShare : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++.")
    Q_PROPERTY(bool sharing MEMBER _sharing NOTIFY changed)
public:
    AchieveShare(AchievementsService& achievements, QObject* parent) : QObject(parent), _achievements(achievements) {}

    // One picture at a time.
    Task<> ShareAsync(Achieve achieve, QPointer<QQuickItem> screenShotFrame);

signals:
    void changed();

private:
    AchievementsService& _achievements;
    Flow _flow;
    bool _sharing = false;
};
