#include "screens/choices/image/ImageStartHandlerPanel.h"

#include "core/Content.h"
#include "novel/actors/printers/ContinueInput.h"

namespace {

struct GameState {
    novel::ChoiceState ChoiceState;
    JSON_MEMBERS(ChoiceState)
};

}  // namespace

ImageStartHandlerPanel::ImageStartHandlerPanel(const QString&, const novel::ChoiceHandlerMetadata& metadata,
                                               novel::ContinueInput& input, novel::FontSettings& fonts)
    : ChoicePanel({.layer = novel::UILayer::Choices, .fadeTime = 0.4}),
      _input(input),
      _fonts(fonts),
      _picture(Content::PictureAddress(metadata.Data.value("Picture"))) {}

void ImageStartHandlerPanel::SetChoiceState(const novel::ChoiceState& choice) {
    _choiceState = choice;
    emit changed();
}

void ImageStartHandlerPanel::OnConfirmButtonClick() {
    // A confirm hides the panel, so a second one ends here.
    if (!Visible()) return;
    const novel::ChoiceState choice = _choiceState;
    // First, so that it cannot skip a line that the choice leads to.
    _input.Trigger();
    emit OnChoiceConfirm(choice);
}

void ImageStartHandlerPanel::SerializeState(novel::StateMap& state) const {
    state.Set(Name(), GameState{_choiceState});
}

Task<> ImageStartHandlerPanel::DeserializeState(novel::StateMap state) {
    if (const auto saved = state.Get<GameState>(Name())) SetChoiceState(saved->ChoiceState);
    co_return;
}
