#include "services/analytics/Implementors.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "device/Device.h"
#include "services/abtests/AbTestsService.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/analytics/DeviceInfo.h"
#include "services/foundation/AppLifecycle.h"
#include "services/foundation/Constants.h"
#include "services/player/PlayerState.h"

using namespace CommonEventsData;

namespace {

Json WithCommonParameters(EventParameters parameters, const novel::Engine& engine, const IPushData& push) {
    parameters.SetIfAbsent(BuildProp, device::Current().debugBuild ? "dev" : "prod");
    if (engine.Initialized()) parameters.SetIfAbsent(PlayerLevelProp, PlayerState::PlayerLevel());
    if (const auto alias = push.FindPushValue(Constants::FCMpushAlias)) {
        parameters.SetIfAbsent(Constants::FCMpushAlias, *alias);
    }
    parameters.SetIfAbsent(UniqueUserIdProp, DeviceInfo::UniqueDeviceId());
    parameters.SetIfAbsent(DeviceUuidProp, DeviceInfo::Idfa());

    Json json = Json::object();
    for (const auto& [key, value] : parameters) json[key.toStdString()] = value.toStdString();
    return json;
}

}  // namespace

void AmplitudeAnalyticsServiceImplementor::SetDeviceId(const QString& advertisingId) {
    _client.SetDeviceId(advertisingId);
}

void AmplitudeAnalyticsServiceImplementor::Initialize() {
    _client.SetLoggingEnabled(_settings.isLoggingEnabled);
    _client.SetTrackSessionsEnabled(_settings.isTrackSessionsEnabled);
    SetUserId();
    connect(&_identity, &PlayerIdentity::OnIdentityChanged, this, [this] { SetUserId(); });
    FollowSessions();
    _engine.WhenInitialized(this, [this] { PostInit(); });
}

void AmplitudeAnalyticsServiceImplementor::SetUserId() {
    _client.SetUserId(_identity.Current());
    Log::Info("Amplitude: user ID synchronized with PlayerUuid.");
}

// On a phone the library sees the game come and go by itself; here the lifecycle tells it.
void AmplitudeAnalyticsServiceImplementor::FollowSessions() {
    _client.Foreground();
    connect(&_lifecycle, &AppLifecycle::OnAppPause, this, [this] { _client.Background(); });
    connect(&_lifecycle, &AppLifecycle::OnAppUnPause, this, [this] { _client.Foreground(); });
}

void AmplitudeAnalyticsServiceImplementor::PostInit() {
    _client.SetUserProperty(PlayFabIdAmplitude, _account->PlayFabId());

    const auto setLanguage = [this] { _client.SetUserProperty(InAppLanguageAmplitude, _terms.Language()); };
    setLanguage();
    connect(&_terms, &device::Terms::OnLanguageChanged, this, setLanguage);

    auto& tests = *_tests;
    const auto setFreeKeys = [this, &tests] {
        _client.SetUserProperty(FreeKeysInAmplitude, tests.GetAbTestValue("free_keys_in") == "v2");
    };
    if (tests.Initialized()) {
        setFreeKeys();
    } else {
        connect(&tests, &AbTestsService::OnInitializationFinished, this, setFreeKeys);
    }
}

void AmplitudeAnalyticsServiceImplementor::SendEvent(const QString& eventName, const EventParameters& parameters) {
    _client.LogEvent(eventName, WithCommonParameters(parameters, _engine, *_push));
}

void AmplitudeAnalyticsServiceImplementor::UpdateCurrencyProps() {
    _client.SetUserProperty(PlayFabIdKeysCountAmplitude, PlayerState::KeysCount());
    _client.SetUserProperty(DiamondsCountAmplitude, PlayerState::DiamondsCount());
}

void AmplitudeAnalyticsServiceImplementor::UpdateCompletedNovels() {
    _client.SetUserProperty(CompletedNovelsAmplitude, PlayerState::CompletedNovelsCount());
}

void AppsFlyerAnalyticsServiceImplementor::SetDeviceId(const QString&) {
    _client.SetAppsFlyerId(DeviceInfo::UniqueDeviceId());
}

void AppsFlyerAnalyticsServiceImplementor::Initialize() {
    connect(&_client, &cloud::AppsFlyerClient::OnDeepLink, this, &AppsFlyerAnalyticsServiceImplementor::OnDeepLink);
    SetCustomerUserId();
    connect(&_identity, &PlayerIdentity::OnIdentityChanged, this, [this] { SetCustomerUserId(); });
    _client.Start();
    _client.GetConversionData();
    _engine.WhenInitialized(this, [this] { SetCustomerUserId(); });
}

void AppsFlyerAnalyticsServiceImplementor::SetCustomerUserId() {
    _client.SetCustomerUserId(_identity.Current());
    Log::Info("AppsFlyer: customer user ID synchronized with PlayerUuid.");
}

void AppsFlyerAnalyticsServiceImplementor::SendEvent(const QString& eventName, const EventParameters& parameters) {
    _client.LogEvent(eventName, WithCommonParameters(parameters, _engine, *_push));
}

void AppsFlyerAnalyticsServiceImplementor::OnDeepLink(const cloud::DeepLink& link) {
    using enum cloud::DeepLink::Status;
    if (link.status == NotFound) return cloud::AppsFlyerClient::AFLog("OnDeepLink", "Deep link not found");
    if (link.status == Error) return cloud::AppsFlyerClient::AFLog("OnDeepLink", "Deep link error");
    cloud::AppsFlyerClient::AFLog("OnDeepLink",
                                  link.deferred ? "This is a deferred deep link" : "This is a direct deep link");
    if (link.values.contains("deep_link_value")) {
        _analytics.SendEvent(AfDeeplinkValueEvent, {{SourceProp, link.values["deep_link_value"]}});
    }
}
