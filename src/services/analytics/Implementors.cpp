/*
 * Passes events and user properties on to Amplitude and AppsFlyer. Both services complete an event
 * with the common parameters, turn it into JSON and hand it to their client. Each Initialize sets
 * up its client at once and leaves a second step for when the engine is ready. The player's UUID
 * is therefore offered early, on each change and again at that point, and an invalid one is
 * skipped.
 */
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

QString BuildName() {
    return device::Current().debugBuild ? "dev" : "prod";
}

// The two libraries take the same common parameters in different orders.
enum class CommonOrder { LevelFirst, DeviceIdsFirst };

// Adds each common parameter the event lacks; a caller's own value stays.
void CheckCommonParameters(EventParameters& parameters, const novel::Engine& engine, const IPushData& push,
                           CommonOrder order) {
    // A lambda, because the ids are added at one of two places. LevelFirst gives build, level,
    // push value, ids; DeviceIdsFirst gives build, ids, level, push value.
    const auto addDeviceIds = [&] {
        parameters.SetIfAbsent(UniqueUserIdProp, DeviceInfo::UniqueDeviceId());
        parameters.SetIfAbsent(DeviceUuidProp, DeviceInfo::Idfa());
    };
    parameters.SetIfAbsent(BuildProp, BuildName());
    if (order == CommonOrder::DeviceIdsFirst) addDeviceIds();
    // The player's level is read only after the engine is initialized, so earlier events simply
    // lack it.
    if (engine.Initialized()) parameters.SetIfAbsent(PlayerLevelProp, PlayerState::PlayerLevel());
    if (const auto alias = push.FindPushValue(Constants::FCMpushAlias)) {
        parameters.SetIfAbsent(Constants::FCMpushAlias, *alias);
    }
    if (order == CommonOrder::LevelFirst) addDeviceIds();
}

Json JsonOf(const EventParameters& parameters) {
    // Starting from an object makes an event without parameters an empty object instead of null.
    Json json = Json::object();
    for (const auto& [key, value] : parameters) json[key.toStdString()] = value.toStdString();
    return json;
}

}  // namespace

void AmplitudeAnalyticsServiceImplementor::SetDeviceId(const QString& advertisingId) {
    _client.SetDeviceId(advertisingId);
}

void AmplitudeAnalyticsServiceImplementor::Initialize() {
    _client.SetServerUrl(_amplitudeSettings.ServerUrl);
    _client.SetLoggingEnabled(_amplitudeSettings.IsLoggingEnabled);
    _client.SetTrackSessionsEnabled(_amplitudeSettings.IsTrackSessionsEnabled);
    _client.Init(_amplitudeSettings.ApiKey);
    SetUserId();
    connect(&_identity, &PlayerIdentity::OnIdentityChanged, this, [this] { SetUserId(); });
    FollowSessions();
    _engine.WhenInitialized(this, [this] { PostInit(); });
}

void AmplitudeAnalyticsServiceImplementor::SetUserId() {
    // An invalid id changes nothing, so the client keeps the one it had.
    if (!PlayerIdentity::IsValidUuidV4(_identity.Current())) return;
    _client.SetUserId(_identity.Current());
    Log::Info("Amplitude: user ID synchronized with PlayerUuid.");
}

// On a phone the library sees the game come and go by itself; here the lifecycle tells it.
void AmplitudeAnalyticsServiceImplementor::FollowSessions() {
    // Called once by hand, since the connections below report only later changes.
    _client.Foreground();
    connect(&_lifecycle, &AppLifecycle::OnAppPause, this, [this] { _client.Background(); });
    connect(&_lifecycle, &AppLifecycle::OnAppUnPause, this, [this] { _client.Foreground(); });
}

// Waits for the engine, then sets the id again in case the first attempt came too early, and adds
// the properties that depend on the account, language and tests.
void AmplitudeAnalyticsServiceImplementor::PostInit() {
    SetUserId();
    _client.SetUserProperty(PlayFabIdAmplitude, _account->PlayFabId());

    const auto setLanguage = [this] { _client.SetUserProperty(InAppLanguageAmplitude, _terms.Language()); };
    setLanguage();
    connect(&_terms, &device::Terms::OnLanguageChanged, this, setLanguage);

    auto& tests = *_tests;
    const auto setFreeKeys = [this, &tests] {
        _client.SetUserProperty(FreeKeysInAmplitude, tests.GetAbTestValue("free_keys_in") == "v2");
    };
    // If the tests have already finished, their signal would not come again for this connection,
    // so the value is set directly. Otherwise the property waits for the signal.
    if (tests.Initialized()) {
        setFreeKeys();
    } else {
        connect(&tests, &AbTestsService::OnInitializationFinished, this, setFreeKeys);
    }
}

// Works on a copy: what it adds is for this library only.
void AmplitudeAnalyticsServiceImplementor::SendEvent(const QString& eventName, EventParameters& parameters) {
    EventParameters copy = parameters;
    CheckCommonParameters(copy, _engine, *_push, CommonOrder::LevelFirst);
    _client.LogEvent(eventName, JsonOf(copy));
}

void AmplitudeAnalyticsServiceImplementor::UpdateCurrencyProps() {
    _client.SetUserProperty(PlayFabIdKeysCountAmplitude, PlayerState::KeysCount());
    _client.SetUserProperty(DiamondsCountAmplitude, PlayerState::DiamondsCount());
}

void AmplitudeAnalyticsServiceImplementor::UpdateCompletedNovels() {
    _client.SetUserProperty(CompletedNovelsAmplitude, PlayerState::CompletedNovelsCount());
}

void AppsFlyerAnalyticsServiceImplementor::SetDeviceId(const QString&) {
    // The advertising id passed in is ignored. AppsFlyer gets the stored digest, the same value
    // that events carry as unique_user_id.
    _client.SetAppsFlyerId(DeviceInfo::UniqueDeviceId());
}

// The conversion receiver listens from construction on, so the library's first report finds it.
void AppsFlyerAnalyticsServiceImplementor::Initialize() {
    _client.SetIsDebug(_appsFlyerSettings.IsDebugEnabled);
    _client.InitSDK(_appsFlyerSettings.DevKey, _appsFlyerSettings.AppID);
    connect(&_client, &cloud::AppsFlyerClient::OnDeepLink, this, &AppsFlyerAnalyticsServiceImplementor::OnDeepLink);
    // Consent and the customer id are set before Start, so that the first launch report can
    // already reflect them.
    _client.SetConsentData({.subjectToGdpr = true, .dataUsage = true, .adsPersonalization = true});
    SetCustomerUserId(_identity.Current());
    connect(&_identity, &PlayerIdentity::OnIdentityChanged, this,
            &AppsFlyerAnalyticsServiceImplementor::SetCustomerUserId);
    _client.Start();
    _client.GetConversionData();
    _engine.WhenInitialized(this, [this] { SetCustomerUserId(_identity.Current()); });
}

void AppsFlyerAnalyticsServiceImplementor::SetCustomerUserId(const QString& uuid) {
    if (!PlayerIdentity::IsValidUuidV4(uuid)) return;
    _client.SetCustomerUserId(uuid);
    Log::Info("AppsFlyer: customer user ID synchronized with PlayerUuid.");
}

void AppsFlyerAnalyticsServiceImplementor::SendEvent(const QString& eventName, EventParameters& parameters) {
    // Unlike Amplitude's version, this writes into the caller's own parameters. They still hold
    // the common values after the call, and anything that uses the object next will see them.
    CheckCommonParameters(parameters, _engine, *_push, CommonOrder::DeviceIdsFirst);
    _client.LogEvent(eventName, JsonOf(parameters));
}

void AppsFlyerAnalyticsServiceImplementor::OnDeepLink(const cloud::DeepLink& link) {
    using enum cloud::DeepLink::Status;
    if (link.status == NotFound) return cloud::AppsFlyerClient::AFLog("OnDeepLink", "Deep link not found");
    if (link.status == Error) return cloud::AppsFlyerClient::AFLog("OnDeepLink", "Deep link error");
    cloud::AppsFlyerClient::AFLog("OnDeepLink",
                                  link.deferred ? "This is a deferred deep link" : "This is a direct deep link");
    // A link without this value is logged but sends no event.
    if (link.values.contains("deep_link_value")) {
        _analytics.SendEvent(AfDeeplinkValueEvent, {{SourceProp, link.values["deep_link_value"]}});
    }
}
