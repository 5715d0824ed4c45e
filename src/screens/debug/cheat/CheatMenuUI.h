// The testers' cheat menu, in every build; the debug console opens it. Each section is a presenter of its own, made and
// initialised with the menu, in the order the menu shows them. The menu's content slides down out of the way, leaving
// a bar to bring it back, so that the game beneath can be used between two cheats; close hides the menu.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

#include "core/Tween.h"
#include "novel/uis/ManagedUI.h"
#include "screens/debug/cheat/CheatAbTests.h"
#include "screens/debug/cheat/CheatInsights.h"
#include "screens/debug/cheat/CheatLeaderboards.h"
#include "screens/debug/cheat/CheatLocalSaves.h"
#include "screens/debug/cheat/CheatLogUpload.h"
#include "screens/debug/cheat/CheatManagedUIs.h"
#include "screens/debug/cheat/CheatNotifications.h"
#include "screens/debug/cheat/CheatOtherTools.h"
#include "screens/debug/cheat/CheatRecommendations.h"
#include "screens/debug/cheat/CheatScreenTests.h"
#include "screens/debug/cheat/CheatSection.h"
#include "screens/debug/cheat/CheatSnapshot.h"
#include "screens/debug/cheat/CheatTimers.h"

namespace novel {
class Engine;
}

class CheatMenuUI : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    // How far the view lowers the content to hide it, in layout units: all of it but the bar with the show button.
    Q_PROPERTY(double hideOffset READ HideOffset WRITE SetHideOffset NOTIFY placeChanged)
    // How far below its shown place the content stands, from 0 to `hideOffset` (beyond it while bouncing back up).
    Q_PROPERTY(double lowered READ Lowered NOTIFY placeChanged)
    // Whether the content is shown or on its way there: the hide and close buttons show, else the show button.
    Q_PROPERTY(bool contentShown READ ContentShown NOTIFY contentShownChanged)
    Q_PROPERTY(CheatAbTests* abTests MEMBER _abTests CONSTANT)
    Q_PROPERTY(CheatLogUpload* logUpload READ LogUpload CONSTANT)
    Q_PROPERTY(CheatNotifications* notifications MEMBER _notifications CONSTANT)
    Q_PROPERTY(CheatTimers* timers MEMBER _timers CONSTANT)
    Q_PROPERTY(CheatInsights* insights MEMBER _insights CONSTANT)
    Q_PROPERTY(CheatLocalSaves* localSaves READ LocalSaves CONSTANT)
    Q_PROPERTY(CheatSnapshot* snapshot READ Snapshot CONSTANT)
    Q_PROPERTY(CheatRecommendations* recommendations MEMBER _recommendations CONSTANT)
    Q_PROPERTY(CheatManagedUIs* managedUIs MEMBER _managedUIs CONSTANT)
    Q_PROPERTY(CheatLeaderboards* leaderboards READ Leaderboards CONSTANT)
    Q_PROPERTY(CheatOtherTools* otherTools MEMBER _otherTools CONSTANT)
    Q_PROPERTY(CheatScreenTests* screenTests READ ScreenTests CONSTANT)
public:
    // The slides, as the testers know them.
    static constexpr double kSlideSeconds = 0.5;
    static constexpr Ease kShowEase = Ease::OutBounce;
    static constexpr Ease kHideEase = Ease::InOutSine;

    explicit CheatMenuUI(novel::Engine& engine);
    ~CheatMenuUI() override;

    void Start() override;

    CheatLogUpload* LogUpload() const { return _logUpload; }
    CheatLocalSaves* LocalSaves() const { return _localSaves; }
    CheatSnapshot* Snapshot() const { return _snapshot; }
    CheatLeaderboards* Leaderboards() const { return _leaderboards; }
    CheatScreenTests* ScreenTests() const { return _screenTests; }

    double HideOffset() const { return _hideOffset; }
    void SetHideOffset(double offset);
    double Lowered() const { return _lowered; }
    bool ContentShown() const { return _contentShown; }

    Q_INVOKABLE void OnShowButtonClicked() { Slide(true); }
    Q_INVOKABLE void OnHideButtonCLicked() { Slide(false); }
    Q_INVOKABLE void Close() { Hide(); }

signals:
    void placeChanged();
    void contentShownChanged();

protected:
    // Each show opens with the content in place, however it was left.
    void HandleVisibilityChanged(bool visible) override;

private:
    // Makes a section and keeps it, in the order of the menu.
    template <class T>
    T& Add();

    Task<> Slide(bool shown);
    void Place(bool shown);
    void SetLowered(double lowered);
    void SetContentShown(bool shown);

    novel::Engine& _engine;
    std::vector<std::unique_ptr<CheatSection>> _sections;
    CheatAbTests* _abTests = nullptr;
    CheatLogUpload* _logUpload = nullptr;
    CheatNotifications* _notifications = nullptr;
    CheatTimers* _timers = nullptr;
    CheatInsights* _insights = nullptr;
    CheatLocalSaves* _localSaves = nullptr;
    CheatSnapshot* _snapshot = nullptr;
    CheatRecommendations* _recommendations = nullptr;
    CheatManagedUIs* _managedUIs = nullptr;
    CheatLeaderboards* _leaderboards = nullptr;
    CheatOtherTools* _otherTools = nullptr;
    CheatScreenTests* _screenTests = nullptr;
    // The menu slides while the game is paused too.
    Tween _slide{TimeKind::Real};
    double _hideOffset = 600;
    double _lowered = 0;
    bool _contentShown = true;
};
