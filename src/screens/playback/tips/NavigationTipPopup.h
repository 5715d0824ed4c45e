// Reminds a reader who has stopped touching the screen how to go on.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"

namespace novel {
class ChoiceHandlerManager;
class TextPrinterManager;
}  // namespace novel

class NavigationTipPopup : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    NavigationTipPopup(const novel::TextPrinterManager& printers, const novel::ChoiceHandlerManager& handlers)
        : ManagedUI({.layer = novel::UILayer::StoryBar, .role = novel::StoryRole::HiddenOnLoad}),
          _printers(printers),
          _handlers(handlers) {}

    // Shows the tip, unless a chat or a choice is on the screen.
    void OnTimerFinish();

private:
    const novel::TextPrinterManager& _printers;
    const novel::ChoiceHandlerManager& _handlers;
};
