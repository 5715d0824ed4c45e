// Reminds a reader who has stopped touching the screen how to go on.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"

class NavigationTipPopup : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    NavigationTipPopup() : ManagedUI({.layer = novel::UILayer::StoryBar, .role = novel::StoryRole::HiddenOnLoad}) {}

    // Shows the tip, unless a chat or a choice is on the screen.
    void OnTimerFinish();
};
