// The two analytics services. Each adds the common parameters that an event lacks, and follows the player's id.
#pragma once

#include "cloud/AmplitudeClient.h"
#include "cloud/AppsFlyerClient.h"
#include "novel/Engine.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsSettings.h"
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
                                         const cloud::Settings& services, PlayerIdentity& identity,
                                         novel::Engine& engine, device::Terms& terms, AppLifecycle& lifecycle,
                                         novel::Later<const IPushData> push, novel::Later<const IPlayerAccount> account,
                                         novel::Later<AbTestsService> tests)
        : _client(client),
          _amplitudeSettings(settings.GetAmplitudeSettings(services)),
          _identity(identity),
          _engine(engine),
          _terms(terms),
          _lifecycle(lifecycle),
          _push(std::move(push)),
          _account(std::move(account)),
          _tests(std::move(tests)) {}

    void SetDeviceId(const QString& advertisingId) override;
    void Initialize() override;
    void SendEvent(const QString& eventName, EventParameters& parameters) override;
    void UpdateCurrencyProps() override;
    void UpdateCompletedNovels() override;

private:
    void SetUserId();
    void FollowSessions();
    void PostInit();

    cloud::AmplitudeClient& _client;
    const AmplitudeSettings _amplitudeSettings;
    PlayerIdentity& _identity;
    novel::Engine& _engine;
    device::Terms& _terms;
    AppLifecycle& _lifecycle;
    novel::Later<const IPushData> _push;
    novel::Later<const IPlayerAccount> _account;
    novel::Later<AbTestsService> _tests;
};

// Also hands on what the attribution library learns of the installation and of the links that open the game. The
// player consents to the use of their data and to personalised adverts, and the customer user id follows the player's
// id from the start on.
class AppsFlyerAnalyticsServiceImplementor : public QObject, public IAnalyticsServiceImplementor {
public:
    AppsFlyerAnalyticsServiceImplementor(cloud::AppsFlyerClient& client, const QZAppsFlyerSettings& settings,
                                         const cloud::Settings& services, PlayerIdentity& identity,
                                         novel::Engine& engine, AnalyticsManager& analytics,
                                         novel::Later<const IPushData> push)
        : _client(client),
          _appsFlyerSettings(settings.GetAppsFlyerSettings(services)),
          _identity(identity),
          _engine(engine),
          _analytics(analytics),
          _push(std::move(push)),
          _conversions(client, analytics) {}

    void SetDeviceId(const QString& advertisingId) override;
    void Initialize() override;
    // Adds the common parameters into the caller's map.
    void SendEvent(const QString& eventName, EventParameters& parameters) override;

private:
    void SetCustomerUserId(const QString& uuid);
    void OnDeepLink(const cloud::DeepLink& link);

    cloud::AppsFlyerClient& _client;
    const AppsFlyerSettings _appsFlyerSettings;
    PlayerIdentity& _identity;
    novel::Engine& _engine;
    AnalyticsManager& _analytics;
    novel::Later<const IPushData> _push;
    AppsFlyerConversionObject _conversions;
};
