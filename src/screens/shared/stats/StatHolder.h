// What one stat bar shows: a stat's value now and, at the end of an episode, when the episode began. StatBar draws it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "services/catalogue/NovelsStatsService.h"
#include "services/catalogue/Story.h"

struct StatHolder {
    Q_GADGET
    QML_VALUE_TYPE(statHolder)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString maximumText MEMBER maximumText)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QColor fillFrom MEMBER fillFrom)
    Q_PROPERTY(QColor fillTo MEMBER fillTo)
    Q_PROPERTY(int before MEMBER before)
    Q_PROPERTY(int now MEMBER now)
    Q_PROPERTY(int maximum MEMBER maximum)
    Q_PROPERTY(bool isStatsPopup MEMBER isStatsPopup)
public:
    // With the episode that has just ended; without one, for the stats popup.
    static StatHolder Initialize(const NovelsStatsService& settings, const StatIncreaseDataItem& stat,
                                 const EpisodePtr& part);
    static int GetStatValueBeforeUpdate(const StoryPart& part, const QString& variableName);

    QString name;
    QString icon;
    QString maximumText;
    QColor color;
    QColor fillFrom;
    QColor fillTo;
    int before = 0;
    int now = 0;
    int maximum = 0;
    bool isStatsPopup = false;
};
