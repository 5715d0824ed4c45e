// The player's one id for analytics: a version 4 UUID in lower case. It is there before the engine starts, with the
// device's id until PlayerIdentityService has chosen.
#pragma once

#include "device/Preferences.h"
#include "novel/Service.h"

class PlayerIdentity : public novel::Service {
    Q_OBJECT
public:
    explicit PlayerIdentity(device::Preferences& preferences) : _preferences(preferences) {}

    static bool IsValidUuidV4(const QString& value);

    // Never empty.
    QString Current();
    // Throws for an invalid id.
    void SetCanonical(const QString& uuid);
    bool IsReady() const { return _ready; }
    void MarkReady();

signals:
    void OnIdentityChanged(const QString& uuid);
    void OnReady(const QString& uuid);

private:
    void Persist(const QString& uuid);

    device::Preferences& _preferences;
    QString _current;
    bool _ready = false;
};
