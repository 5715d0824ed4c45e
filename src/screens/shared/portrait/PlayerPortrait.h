// A player's avatar inside their frame, as a profile shows it. Both pictures appear together once both are loaded; an
// id that the configuration lacks has no picture, and the view draws a plain one in its place. A load for ids that
// are shown no more is dropped.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Cancellation.h"

class PlayerProfileService;

class PlayerPortrait : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Portraits are made in C++.")
    Q_PROPERTY(QString avatar MEMBER _avatar NOTIFY changed)
    Q_PROPERTY(QString frame MEMBER _frame NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY changed)
public:
    PlayerPortrait(PlayerProfileService& profile, QObject* parent) : QObject(parent), _profile(profile) {}

    Task<> LoadAsync(int avatarId, int frameId);
    // The same, with an id that the configuration lacks, or gives no picture, drawn as the configuration's id 0.
    Task<> LoadOrFirstAsync(int avatarId, int frameId);

signals:
    void changed();

private:
    Task<QString> LoadSpriteAsync(QString alias);

    PlayerProfileService& _profile;
    CancellationSource _request;
    QString _avatar;
    QString _frame;
    bool _loading = false;
};
