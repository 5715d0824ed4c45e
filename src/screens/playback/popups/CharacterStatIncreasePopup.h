// Announces that a choice has changed a stat. A stat that the catalogue knows brings its own icon and colours.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickItem>

#include "core/Cancellation.h"
#include "screens/playback/popups/TimedPopup.h"

class NovelsStatsService;

class CharacterStatIncreasePopup : public TimedPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString statText MEMBER _statText NOTIFY changed)
    Q_PROPERTY(QString statCounter MEMBER _statCounter NOTIFY changed)
    Q_PROPERTY(QString statIcon MEMBER _statIcon NOTIFY changed)
    Q_PROPERTY(QColor counterColor MEMBER _counterColor NOTIFY changed)
    // A particle's colour at the start and at the end of its flight.
    Q_PROPERTY(QColor particlesFrom MEMBER _particlesFrom NOTIFY changed)
    Q_PROPERTY(QColor particlesTo MEMBER _particlesTo NOTIFY changed)
public:
    explicit CharacterStatIncreasePopup(NovelsStatsService& stats) : _stats(stats) {}

    using TimedPopup::Show;
    void Show(const QString& type, const QString& text, int amount, QColor textColor, QColor particlesColor,
              double hideAfter);

    // Null until the view has been made.
    QQuickItem* GetItemForTutorial() const { return _itemForTutorial; }
    Q_INVOKABLE void SetItemForTutorial(QQuickItem* item) { _itemForTutorial = item; }

private:
    Task<> ShowIconAsync(QString type);

    NovelsStatsService& _stats;
    CancellationSource _iconRequest;
    QString _statText;
    QString _statCounter;
    QString _statIcon;
    QColor _counterColor;
    QColor _particlesFrom;
    QColor _particlesTo;
    QPointer<QQuickItem> _itemForTutorial;
};
