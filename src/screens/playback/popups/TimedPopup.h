// The base of the popups that a script shows for a while. Each show has its full time, whatever was shown before, and
// none comes back with a saved place.
#pragma once

#include "core/Timer.h"
#include "novel/uis/ManagedUI.h"

class TimedPopup : public novel::ManagedUI {
    Q_OBJECT
public:
    TimedPopup() : ManagedUI({.layer = novel::UILayer::StoryBar, .role = novel::StoryRole::HiddenOnLoad}) {}

signals:
    // Raised for every show, also for one that replaces another.
    void changed();

protected:
    void ShowFor(double seconds) {
        emit changed();
        Show();
        _hide.Once(seconds, [this] { Hide(); });
    }

private:
    Timer _hide;
};
