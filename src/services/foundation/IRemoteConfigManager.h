// The values of the remote configuration: texts by key, some of which are whole configurations as JSON.
// It is there before the engine starts, and the start screen waits for its first update.
#pragma once

#include "core/JsonRecord.h"
#include "core/Log.h"
#include "novel/Service.h"

class IRemoteConfigManager : public novel::Service {
    Q_OBJECT
public:
    virtual bool IsInitialized() const = 0;
    // The default serves only while the remote service cannot be used at all; a key that it lacks gives the empty text.
    virtual QString GetValue(const QString& key, const QString& defaultValue = {}) const = 0;

    // A new T: members that the JSON lacks have the type's defaults. Nothing when the value is empty or unreadable.
    template <class T>
    std::optional<T> GetConfig(const QString& key) const {
        const QString text = GetValue(key);
        if (text.isEmpty()) return std::nullopt;
        try {
            return FromJsonText<std::optional<T>>(text.toUtf8(), "Remote value " + key);
        } catch (const JsonError& error) {
            Log::Error(error.Message());
            return std::nullopt;
        }
    }

signals:
    void OnConfigUpdated();
};
