/*
 * Passes events and property updates to the installed implementors, in the order in which they
 * were handed over.
 */
#include "services/analytics/AnalyticsManager.h"

#include "core/Log.h"
#include "novel/Engine.h"
#include "services/analytics/DeviceInfo.h"

AnalyticsManager& AnalyticsManager::Instance() {
    return novel::Get<AnalyticsManager>();
}

void AnalyticsManager::InitializeService(Implementors implementors) {
    _analyticsServices = std::move(implementors);
    for (const auto& service : _analyticsServices) {
        // The id is set before Initialize, so an implementor already has it when it starts.
        service->SetDeviceId(DeviceInfo::Idfa());
        service->Initialize();
    }
}

void AnalyticsManager::SendEvent(const QString& eventName, EventParameters& parameters) {
    if (!_engine.IsPlayingTest) {
        // The text is built before the implementors run, so the log shows the caller's parameters
        // without what they add.
        QString text;
        for (const auto& [key, value] : parameters) text += Format(" [{0}, {1}]", key, value);
        Log::Info(Format("<color=#32FAD5>[AnalyticsManager] [SendEvent] eventName: {0}, PARAMETERS: {1}</color>",
                         eventName, text));
    }
    for (const auto& service : _analyticsServices) service->SendEvent(eventName, parameters);
}

void AnalyticsManager::UpdateCurrencyProps() {
    for (const auto& service : _analyticsServices) {
        // Caught for each service separately, so that one that throws does not keep the others
        // from being updated.
        try {
            service->UpdateCurrencyProps();
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
}

void AnalyticsManager::UpdateCompletedNovels() {
    for (const auto& service : _analyticsServices) service->UpdateCompletedNovels();
}
