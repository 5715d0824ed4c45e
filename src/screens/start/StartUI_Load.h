// The start screen. It takes a launch through the version check, the terms and the notification prompt, gives the
// first launch's intro a head start, initialises the engine behind a progress bar with tips, and loads the home scene.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Timer.h"
#include "device/Device.h"
#include "novel/Engine.h"
#include "services/foundation/AppVersionComparer.h"

class AnalyticsManager;
class PlayerSession;
class TimersEvent;
namespace novel {
class UIManager;
}

// Read through the constructor's reference: the URLs at each click, the tips once, into a list of
// the screen's own.
struct StartConfiguration {
    static constexpr auto kName = "StartConfiguration";
    QString privacyPolicyUrl;
    QString termsOfUseUrl;
    QString storeUrl;
    // Terms, shown in turn.
    QStringList tips;
    JSON_MEMBERS(privacyPolicyUrl, termsOfUseUrl, storeUrl, tips)
};

// Exposes a launch to QML as plain properties. Three of them derive from _stage, so at most one of
// the terms, update and loading windows is up, and all share the changed signal. The invokable
// clicks come back from the view, while the private coroutines carry the launch on.
class StartUI_Load : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool termsWindow READ TermsWindow NOTIFY changed)
    Q_PROPERTY(bool updateWindow READ UpdateWindow NOTIFY changed)
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)
    Q_PROPERTY(double progress READ Progress NOTIFY changed)
    Q_PROPERTY(QString percentText READ PercentText NOTIFY changed)
    Q_PROPERTY(QString tip READ Tip NOTIFY changed)
public:
    StartUI_Load(novel::Engine& engine, device::Device& device, IRemoteConfigManager& remoteConfig,
                 const StartConfiguration& configuration, PlayerSession& session, AnalyticsManager& analytics,
                 TimersEvent& timers, novel::Later<novel::UIManager> uis);

    bool TermsWindow() const { return _stage == Stage::Terms; }
    bool UpdateWindow() const { return _stage == Stage::Update; }
    bool Loading() const { return _stage == Stage::Loading; }
    double Progress() const { return _progress; }
    QString PercentText() const { return _percentText; }
    QString Tip() const { return _tip; }

    Q_INVOKABLE void OnTermsConfirmClick();
    Q_INVOKABLE void OnTermsPrivacyClick();
    Q_INVOKABLE void OnTermsOfUseClick();
    Q_INVOKABLE void OnUpdateGameButtonClick();

signals:
    void changed();

private:
    // Waiting shows none of the three windows: it is the stage at the start, during the
    // notification request and again once the bar has filled.
    enum class Stage { Waiting, Update, Terms, Loading };

    Task<> RunAsync();
    Task<> AskForTermsAsync();
    bool IsNotificationPromptDue() const;
    Task<> AskForNotificationsAsync();
    Task<> LoadGameAsync();
    Task<> InitializeEngineAsync();
    void SetStage(Stage stage);
    void ShowProgress(double fraction);
    void UpdateTip();

    novel::Engine& _engine;
    device::Device& _device;
    PlayerSession& _session;
    AnalyticsManager& _analytics;
    TimersEvent& _timers;
    // Dereferenced only after InitializeAsync has been called.
    novel::Later<novel::UIManager> _uis;
    // Kept by reference, so it has to outlive this object.
    const StartConfiguration& _configuration;
    AppVersionComparer _versionComparer;
    Stage _stage = Stage::Waiting;
    // Awaited by AskForTermsAsync and completed by OnTermsConfirmClick.
    CompletionSource<> _termsAccepted;
    double _progress = 0;
    QString _percentText;
    // A copy, since UpdateTip reorders it to show the tips in turn.
    QStringList _tips;
    QString _tip;
    Timer _tipRotation;
};
