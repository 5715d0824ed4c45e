// The actor of a look-picker. A page turn plays that page's choice with the panel still on screen.
#pragma once

#include "novel/actors/choices/ChoiceHandler.h"
#include "screens/choices/looks/ChoiceHandlerList.h"

class UIChoiceHandlerList : public novel::ChoiceHandler {
    Q_OBJECT
public:
    using ChoiceHandler::ChoiceHandler;

    void Initialize(std::unique_ptr<novel::ChoicePanel> panel) override {
        const auto* list = qobject_cast<ChoiceHandlerList*>(panel.get());
        if (!list) throw Error(Format("The panel of '{0}' is no look-picker", Id()));
        connect(list, &ChoiceHandlerList::OnChoice, this,
                [this](const novel::ChoiceState& choice, bool confirmed) { TakeChoice(choice, confirmed); });
        ChoiceHandler::Initialize(std::move(panel));
    }

    // A press of Ready, whatever the id.
    void HandleChoice(const QString&) override {
        static_cast<ChoiceHandlerList&>(HandlerPanel()).OnReadyButtonClicked();
    }
};
