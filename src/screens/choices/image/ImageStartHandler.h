// The actor of an image choice. Its button plays the panel's choice, whether or not that is still among the open ones.
#pragma once

#include "novel/actors/choices/ChoiceHandler.h"
#include "screens/choices/image/ImageStartHandlerPanel.h"

class ImageStartHandler : public novel::ChoiceHandler {
    Q_OBJECT
public:
    using ChoiceHandler::ChoiceHandler;

    void Initialize(std::unique_ptr<novel::ChoicePanel> panel) override {
        const auto* image = qobject_cast<ImageStartHandlerPanel*>(panel.get());
        if (!image) throw Error(Format("The panel of '{0}' is no image panel", Id()));
        connect(image, &ImageStartHandlerPanel::OnChoiceConfirm, this,
                [this](const novel::ChoiceState& choice) { PlayChoice(choice, true); });
        ChoiceHandler::Initialize(std::move(panel));
    }
};
