// A picture of a service's sprites as a view shows it: an achievement's icon, a player's avatar or frame. Empty while
// it loads, and when the picture is missing. A load for a picture shown no more is dropped.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Cancellation.h"
#include "services/progress/SpriteSource.h"

class SpritePicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pictures are made in C++.")
    Q_PROPERTY(QString source MEMBER _source NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY changed)
public:
    SpritePicture(SpriteSource& sprites, QObject* parent) : QObject(parent), _sprites(sprites) {}

    Task<> LoadAsync(QString alias) {
        const auto request = _request.Renew();
        _source.clear();
        _loading = true;
        emit changed();
        const novel::Picture picture = co_await _sprites.GetSpriteAsync(alias);
        if (request.IsCancelled()) co_return;
        _source = picture.url;
        _loading = false;
        emit changed();
    }

signals:
    void changed();

private:
    SpriteSource& _sprites;
    CancellationSource _request;
    QString _source;
    bool _loading = false;
};
