// The time left of a free weekend, by the device's clock. The text is empty until it is started.
#pragma once

#include <QDateTime>
#include <QQmlEngine>

#include "core/Timer.h"

class FreeWeekendCountdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a presenter.")
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed)
public:
    // "1d 03:04:05", "00:00:59", and "00:00:00" from the end on.
    static QString FormatRemaining(qint64 seconds);

    void Start(const QDateTime& endDate);

signals:
    void changed();

private:
    QString _text;
    Timer _timer;
};
