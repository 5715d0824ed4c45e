/*
 * Drives a launch as one chain of coroutines that the constructor starts: RunAsync awaits the
 * version check, the prompts and the load in turn. What the view shows is set in SetStage,
 * ShowProgress and UpdateTip, which share one changed signal. The clicks come from outside the
 * chain, and only the terms confirmation feeds back into it, through _termsAccepted. What was
 * asked on earlier launches is kept in the device's preferences.
 */
#include "screens/start/StartUI_Load.h"

#include "core/Signals.h"
#include "novel/uis/UIManager.h"
#include "screens/start/StartLinks.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/TimersEvent.h"
#include "services/foundation/Constants.h"
#include "services/foundation/SceneNames.h"
#include "services/player/PlayerSession.h"

namespace {

// Holds 1 once the terms are accepted, so 0 is what brings the terms window up.
constexpr auto kTermsAccepted = "ShowTerms";
constexpr auto kNotificationPromptShown = "ShowNotificationAlert";
// The launches on which a prompt that was never shown is offered.
constexpr std::array kLaunchCounts = {2, 5};

constexpr double kAnalyticsDelaySeconds = 1;
// What the first-launch intro has to itself before the engine starts under it.
constexpr double kIntroSeconds = 2.5;
constexpr double kTipSeconds = 5;
constexpr double kFullBarSeconds = 0.3;
// The services fill this much of the bar, and the UIs the rest.
constexpr double kServicesShare = 0.6;

}  // namespace

StartUI_Load::StartUI_Load(novel::Engine& engine, device::Device& device, IRemoteConfigManager& remoteConfig,
                           const StartConfiguration& configuration, PlayerSession& session, AnalyticsManager& analytics,
                           TimersEvent& timers, novel::Later<novel::UIManager> uis)
    : _engine(engine),
      _device(device),
      _session(session),
      _analytics(analytics),
      _timers(timers),
      _uis(std::move(uis)),
      _configuration(configuration),
      _versionComparer(remoteConfig, device.info.appVersion),
      _tips(configuration.tips) {
    for (const auto* flag : {"ShowTrackAlert", "FirstLaunchEvent", kTermsAccepted, kNotificationPromptShown}) {
        // Only missing flags are written, so a 1 kept from an earlier launch survives.
        if (!_device.preferences.HasKey(flag)) _device.preferences.SetInt(flag, 0);
    }
    RunAsync();
}

void StartUI_Load::OnTermsConfirmClick() {
    // A click outside the terms stage is ignored, so a second tap after the stage has moved on
    // does not set the result again.
    if (TermsWindow()) _termsAccepted.SetResult();
}

void StartUI_Load::OnTermsPrivacyClick() {
    _analytics.SendEvent(CommonEventsData::PpClikedEvent);
    _device.browser.Open(_configuration.privacyPolicyUrl);
}

void StartUI_Load::OnTermsOfUseClick() {
    _analytics.SendEvent(CommonEventsData::TosClikedEvent);
    _device.browser.Open(_configuration.termsOfUseUrl);
}

void StartUI_Load::OnUpdateGameButtonClick() {
    _device.browser.Open(_configuration.storeUrl);
}

Task<> StartUI_Load::RunAsync() {
    co_await Delay(kAnalyticsDelaySeconds);
    StartAnalytics();

    if (!co_await _versionComparer.CompareAppVersion()) {
        // The launch ends here: the engine is not initialised, home is not loaded, and the update
        // window stays.
        SetStage(Stage::Update);
        co_return;
    }
    if (_device.preferences.GetInt(kTermsAccepted) == 0) {
        co_await AskForTermsAsync();
        // Asked right after the terms whatever the launch number; kLaunchCounts matters only when
        // the terms were accepted before.
        co_await AskForNotificationsAsync();
    } else if (IsNotificationPromptDue()) {
        co_await AskForNotificationsAsync();
    }
    co_await LoadGameAsync();
}

Task<> StartUI_Load::AskForTermsAsync() {
    _analytics.SendEvent(CommonEventsData::TosppShownEvent);
    SetStage(Stage::Terms);
    co_await _termsAccepted.GetTask();
    _analytics.SendEvent(CommonEventsData::TosppConfirmedEvent);
    SetStage(Stage::Waiting);
    // Written only after the confirmation, so a game closed at the terms window asks again on the
    // next launch.
    _device.preferences.SetInt(kTermsAccepted, 1);
}

bool StartUI_Load::IsNotificationPromptDue() const {
    // RunStarter has already counted this launch, so 2 means the second one. Launches 3 and 4 give
    // no prompt even if none was shown yet.
    return _device.preferences.GetInt(kNotificationPromptShown) == 0 &&
           std::ranges::count(kLaunchCounts, _device.preferences.GetInt(Constants::LaunchesCount)) > 0;
}

Task<> StartUI_Load::AskForNotificationsAsync() {
    _analytics.SendEvent(CommonEventsData::NotifpermissionShownEvent);
    // Set before the request, so that a game closed while the prompt is up does not ask again.
    _device.preferences.SetInt(kNotificationPromptShown, 1);
    const bool allowed = co_await _device.notificationPermission.RequestAsync();
    Log::Info(Format("Notification permission: {0}", allowed ? "Allowed" : "Denied"));
    _analytics.SendEvent(allowed ? CommonEventsData::NotifpermissionAllowedEvent
                                 : CommonEventsData::NotifpermissionDeniedEvent);
    _device.preferences.SetInt(Constants::NotifPermissionAllowed, allowed ? 1 : 0);
}

Task<> StartUI_Load::LoadGameAsync() {
    const QString home = EnumName(SceneNames::Home);
    _timers.StartTimer(home);
    auto* intro = _engine.Find<IFirstLaunchIntro>();
    if (intro && _device.preferences.GetInt(Constants::LaunchesCount) < 2) {
        intro->Show();
        co_await Delay(kIntroSeconds);
    } else {
        _session.SetOnboardingClosed(true);
    }
    co_await InitializeEngineAsync();
    _tipRotation.Stop();

    device::Reachability& network = _device.reachability;
    // Home is loaded only with a network. The timer runs on through this wait and the intro's
    // delay, so its time includes both.
    co_await WaitUntil(network, &device::Reachability::OnChanged, [&network] { return network.IsReachable(); });
    co_await _device.scenes.LoadAsync(home);
    _timers.StopTimer();
}

Task<> StartUI_Load::InitializeEngineAsync() {
    SetStage(Stage::Loading);
    ShowProgress(0);
    _device.preferences.SetInt("FirstLoadingContent", 1);
    // An empty list must not start the rotation, as UpdateTip takes the first tip unchecked.
    if (!_tips.isEmpty()) _tipRotation.Repeat(0, kTipSeconds, [this] { UpdateTip(); });

    // Whichever reported last is shown, so the bar may move back.
    connect(&_engine, &novel::Engine::OnInitializationProgress, this,
            [this](double services) { ShowProgress(kServicesShare * services); });
    const Task<> initialization = _engine.InitializeAsync();  // the UI manager exists from this call on
    // Connected only after the call above, as _uis has nothing to give before it. With half of the
    // UIs made the bar stands at 0.6 + 0.4 * 0.5 = 0.8; the cap keeps a report above 1 from
    // overfilling it.
    connect(&*_uis, &novel::UIManager::OnInitializationProgress, this,
            [this](double made) { ShowProgress(std::lerp(kServicesShare, 1.0, std::min(made, 1.0))); });
    co_await initialization;

    ShowProgress(1);
    co_await Delay(kFullBarSeconds);
    SetStage(Stage::Waiting);
}

void StartUI_Load::SetStage(Stage stage) {
    _stage = stage;
    emit changed();
}

// In the device's language, with the sign after the number whatever the language; also when full, so that an English
// bar does not end on a German "100,00%".
void StartUI_Load::ShowProgress(double fraction) {
    _progress = fraction;
    _percentText = device::NumberFormat(_device.info.language).Fixed(100 * fraction, 2) + '%';
    emit changed();
}

void StartUI_Load::UpdateTip() {
    _tip = _device.terms.Translate(_tips.first());
    // Sends the tip just shown to the end: A, B, C becomes B, C, A, and a single tip stays where
    // it is.
    _tips.move(0, _tips.size() - 1);
    emit changed();
}
