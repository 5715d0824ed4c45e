// The actor of an ordinary branch point, and of a chat's replies: its one visual is a column of cost buttons. The
// panel charges for a choice before it hands it over, so this actor only closes the branch point and plays the
// choice's script.
#pragma once

#include "novel/actors/choices/ChoiceHandler.h"
#include "screens/choices/buttons/ChoiceHandlerPanelWithCost.h"

class UIChoiceHandlerWithCost : public novel::ChoiceHandler {
    Q_OBJECT
public:
    using ChoiceHandler::ChoiceHandler;

    void Initialize(std::unique_ptr<novel::ChoicePanel> panel) override {
        if (!qobject_cast<ChoiceHandlerPanelWithCost*>(panel.get())) {
            throw Error(Format("The panel of '{0}' is no column of cost buttons", Id()));
        }
        ChoiceHandler::Initialize(std::move(panel));
    }

    ChoiceHandlerPanelWithCost& HandlerPanel() const {
        return static_cast<ChoiceHandlerPanelWithCost&>(ChoiceHandler::HandlerPanel());
    }
};
