/*
 * Runs a count that can be paused, and at its end asks the tip to show itself. Everything that may
 * pause or resume it, such as a panel, a scene change or a touch, ends in `Recount`, which banks
 * the time so far and starts the timer for the rest only if nothing stands in the way. An event
 * filter on the whole application supplies the touches.
 */
#include "screens/playback/tips/InactivityTimer.h"

#include <QCoreApplication>
#include <QEvent>

#include "novel/uis/Navigator.h"
#include "novel/uis/VariableInputPanel.h"
#include "screens/currency/CurrencyLinks.h"
#include "screens/playback/popups/TrailerProgressUI.h"
#include "screens/playback/tips/NavigationTipPopup.h"
#include "screens/shared/loading/LoadingPanel.h"
#include "services/player/PlayerState.h"
#include "services/progress/gallery/GalleryService.h"

namespace {

constexpr double kInactivityTime = 15;
constexpr double kCountAfterArtUnlock = 7;

}  // namespace

InactivityTimer::InactivityTimer(novel::Engine& engine, device::Scenes& scenes, const novel::Navigator& navigator,
                                 GalleryService& gallery)
    : _scenes(scenes), _navigator(navigator), _gallery(gallery) {
    // The panels are looked up in `Start`, so it waits until the engine is initialized.
    engine.WhenInitialized(this, [this] { Start(); });
}

void InactivityTimer::Start() {
    _tip = _navigator.Find<NavigationTipPopup>();
    // The tip is among its own covers, so no new count runs while it is up.
    _covers = {_tip.data(), _navigator.Find<novel::VariableInputPanel>(), _navigator.Find<LoadingPanel>(),
               _navigator.Find<TrailerProgressUI>(), _navigator.UIOf<IEndScreen>()};
    for (const auto& ui : _covers) connect(ui, &novel::ManagedUI::OnVisibilityChanged, this, &InactivityTimer::Recount);
    connect(&_scenes, &device::Scenes::OnSceneLoaded, this, &InactivityTimer::Recount);
    connect(&_gallery, &GalleryService::OnArtUnlocked, this, [this] { SetTimer(kCountAfterArtUnlock); });
    QCoreApplication::instance()->installEventFilter(this);
}

void InactivityTimer::DestroyService() {
    QCoreApplication::instance()->removeEventFilter(this);
    // Without a tip `Recount` returns early, so a signal that still arrives cannot start the timer
    // again.
    _tip = nullptr;
    _due.Stop();
}

void InactivityTimer::SetTimer(double seconds) {
    // Has to come first: with the timer still running, `Recount` would add the time since its
    // start to the seconds given here.
    _due.Stop();
    _counted = seconds;
    Recount();
}

void InactivityTimer::Recount() {
    const double now = Clock::Current().GameTime();
    // Only time with the timer running counts. If the loading panel comes up after 6 seconds, 6
    // are banked, and when it goes the timer starts for the remaining 9.
    if (_due.IsRunning()) _counted += now - _countingSince;
    _countingSince = now;
    _due.Stop();

    const bool covered = std::ranges::any_of(_covers, [](const auto& ui) { return ui && ui->Visible(); });
    if (!_tip || _touching || covered || !PlayerState::IsPlayingEpisode()) return;
    // After an unlocked art the count stands at 7, so the tip is due in 8 seconds.
    _due.Once(kInactivityTime - _counted, [this] {
        if (_tip) _tip->OnTimerFinish();
        // The tip may decline to show, and then a new count of fifteen seconds starts at once.
        // Called after the tip, so that a tip now visible holds the count.
        SetTimer(0);
    });
}

void InactivityTimer::SetTouching(bool touching) {
    // Set before the tip is hidden, because hiding it leads to `Recount`, which reads this.
    _touching = touching;
    if (_tip && _tip->Visible()) _tip->Hide();
    SetTimer(0);
}

bool InactivityTimer::eventFilter(QObject* watched, QEvent* event) {
    // Qt passes one press to the window and then to the items in it. Taking only the window's
    // event handles each press once.
    if (!watched->isWindowType()) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        // The count waits while a finger or button is down and starts from 0 on release.
        case QEvent::TouchBegin: SetTouching(true); break;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::KeyRelease: SetTouching(false); break;
        default: break;
    }
    // The events are only watched, so each goes on to its receiver.
    return false;
}
