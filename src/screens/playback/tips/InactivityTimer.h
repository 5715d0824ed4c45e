// Counts the seconds in which a reader does not touch the story, and brings up the navigation tip after fifteen.
// The count stands still outside a story, in a trailer, and while the tip, the name input, the loading or the end
// screen is up.
#pragma once

#include "core/Timer.h"
#include "device/Scenes.h"
#include "novel/Engine.h"

class GalleryService;
class NavigationTipPopup;
namespace novel {
class ManagedUI;
class Navigator;
}  // namespace novel

class InactivityTimer : public novel::Service {
    Q_OBJECT
public:
    InactivityTimer(novel::Engine& engine, device::Scenes& scenes, const novel::Navigator& navigator,
                    GalleryService& gallery);
    void DestroyService() override;

    // The seconds counted so far.
    void SetTimer(double seconds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Start();
    void Recount();
    void SetTouching(bool touching);

    device::Scenes& _scenes;
    const novel::Navigator& _navigator;
    GalleryService& _gallery;
    QPointer<NavigationTipPopup> _tip;
    QList<QPointer<novel::ManagedUI>> _covers;
    Timer _due;
    double _counted = 0;
    double _countingSince = 0;
    bool _touching = false;
};
