// This device's push token and the data of the push messages it has received. It is there before the engine starts.
#pragma once

#include "novel/Service.h"

class IMessageReceiver : public novel::Service {
    Q_OBJECT
public:
    // From the first message that holds the key, since the start or the last reset of the engine's state.
    virtual std::optional<QString> TryGetValue(const QString& key) const = 0;
    // Empty until it has arrived. Keep it out of the log.
    virtual QString Token() const = 0;

signals:
    void OnTokenReceived();
    // Another device has taken over the player; the engine's `TerminatedSession` is set.
    void OnSessionTerminated();
};
