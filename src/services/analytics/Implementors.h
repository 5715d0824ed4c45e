// The two analytics services. Each adds the common parameters that an event lacks, and follows the player's id.
#pragma once

#include "cloud/AmplitudeClient.h"
#include "cloud/AppsFlyerClient.h"
#include "novel/Engine.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerConversionObject.h"
#include "services/analytics/PlayerIdentity.h"
#include "services/analytics/QZAmplitudeSettings.h"
#include "services/foundation/AppLifecycle.h"

class AbTestsService;
struct IPlayerAccount;
struct IPushData;
namespace device {
class Terms;
}

class AmplitudeAnalyticsServiceImplementor : public QObject, public IAnalyticsServiceImplementor {
public:
    // Made on the start screen: what it names for later starts with the engine.
    AmplitudeAnalyticsServiceImplementor(cloud::AmplitudeClient& client, const QZAmplitudeSettings& settings,
                                         PlayerIdentity& identity, novel::Engine& engine, device::Terms& terms,
                                         AppLifecycle& lifecycle, novel::Later<const IPushData> push,
                                         novel::Later<const IPlayerAccount> account, novel::Later<AbTestsService> tests)
        : _client(client),
          _settings(settings),
          _identity(identity),
          _engine(engine),
          _terms(terms),
          _lifecycle(lifecycle),
          _push(std::move(push)),
          _account(std::move(account)),
          _tests(std::move(tests)) {}

    void SetDeviceId(const QString& advertisingId) override;
    void Initialize() override;
    void SendEvent(const QString& eventName, const EventParameters& parameters) override;
    void UpdateCurrencyProps() override;
    void UpdateCompletedNovels() override;

private:
    void SetUserId();
    void FollowSessions();
    void PostInit();

    cloud::AmplitudeClient& _client;
    const QZAmplitudeSettings& _settings;
    PlayerIdentity& _identity;
    novel::Engine& _engine;
    device::Terms& _terms;
    AppLifecycle& _lifecycle;
    novel::Later<const IPushData> _push;
    novel::Later<const IPlayerAccount> _account;
    novel::Later<AbTestsService> _tests;
};

// Also hands on what the attribution library learns of the installation and of the link that opened the game.
class AppsFlyerAnalyticsServiceImplementor : public QObject, public IAnalyticsServiceImplementor {
public:
    AppsFlyerAnalyticsServiceImplementor(cloud::AppsFlyerClient& client, PlayerIdentity& identity,
                                         novel::Engine& engine, AnalyticsManager& analytics,
                                         novel::Later<const IPushData> push)
        : _client(client),
          _identity(identity),
          _engine(engine),
          _analytics(analytics),
          _push(std::move(push)),
          _conversions(client, analytics) {}

    void SetDeviceId(const QString& advertisingId) override;
    void Initialize() override;
    void SendEvent(const QString& eventName, const EventParameters& parameters) override;

private:
    void SetCustomerUserId();
    void OnDeepLink(const cloud::DeepLink& link);

    cloud::AppsFlyerClient& _client;
    PlayerIdentity& _identity;
    novel::Engine& _engine;
    AnalyticsManager& _analytics;
    novel::Later<const IPushData> _push;
    AppsFlyerConversionObject _conversions;
};
