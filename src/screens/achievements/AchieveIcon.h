// The icon of an achievement as a view shows it: empty while it loads, and when the picture is missing. A load for
// an achievement shown no more is dropped.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Cancellation.h"
#include "services/progress/achievements/AchievementsService.h"

class AchieveIcon : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Icons are made in C++.")
    Q_PROPERTY(QString source MEMBER _source NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY changed)
public:
    AchieveIcon(AchievementsService& achievements, QObject* parent) : QObject(parent), _achievements(achievements) {}

    Task<> LoadAsync(QString iconAlias) {
        const auto request = _request.Renew();
        _source.clear();
        _loading = true;
        emit changed();
        const novel::Picture picture = co_await _achievements.GetSpriteAsync(iconAlias);
        if (request.IsCancelled()) co_return;
        _source = picture.url;
        _loading = false;
        emit changed();
    }

signals:
    void changed();

private:
    AchievementsService& _achievements;
    CancellationSource _request;
    QString _source;
    bool _loading = false;
};
