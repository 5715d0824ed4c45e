// Hands every analytics event to each analytics service. It is there before the engine starts; what is sent before
// `StartAnalytics` is logged and dropped.
#pragma once

#include "novel/Engine.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/EventParameters.h"
#include "services/player/PlayerLinks.h"

class IAnalyticsServiceImplementor {
public:
    virtual ~IAnalyticsServiceImplementor() = default;
    virtual void SetDeviceId(const QString& advertisingId) = 0;
    virtual void Initialize() = 0;
    // The same map goes to each implementor in turn, which may add to it.
    virtual void SendEvent(const QString& eventName, EventParameters& parameters) = 0;
    virtual void UpdateCurrencyProps() {}
    virtual void UpdateCompletedNovels() {}
};

class AnalyticsManager : public novel::Service, public ICurrencyReporter {
    Q_OBJECT
public:
    using Implementors = std::vector<std::unique_ptr<IAnalyticsServiceImplementor>>;

    explicit AnalyticsManager(const novel::Engine& engine) : _engine(engine) {}

    static AnalyticsManager& Instance();

    bool IsInitialized() const { return !_analyticsServices.empty(); }
    void InitializeService(Implementors implementors);

    // The attribution service adds the common parameters into the caller's map, unless it is a constant one.
    void SendEvent(const QString& eventName, EventParameters& parameters);
    void SendEvent(const QString& eventName, const EventParameters& parameters = {}) {
        EventParameters copy = parameters;
        SendEvent(eventName, copy);
    }
    void UpdateCurrencyProps() override;
    void UpdateCompletedNovels();

private:
    const novel::Engine& _engine;
    Implementors _analyticsServices;
};
