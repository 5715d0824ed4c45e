/*
 * Keeps the question and the typed text in one request, so that display, saving and loading share
 * a single record. Ask replaces the request and shows the panel, typing changes its value, and
 * Submit writes the trimmed text to the variable.
 */
#include "novel/uis/VariableInputPanel.h"

#include "novel/state/VariableManager.h"

namespace novel {
namespace {

const QString kRecord = "VariableInputPanel.GameState";

}  // namespace

// Not modal, so that the story's header stays in reach.
VariableInputPanel::VariableInputPanel(VariableManager& variables)
    : ManagedUI({.layer = UILayer::Choices}), _variables(variables) {}

void VariableInputPanel::Ask(Request request) {
    _request = std::move(request);
    emit changed();
    Show();
}

void VariableInputPanel::HandleInputChanged(const QString& text) {
    if (std::exchange(_request.value, text) != text) emit changed();
}

void VariableInputPanel::Submit() {
    if (!Visible() || !CanSubmit()) return;
    _variables.SetVariableValue(_request.variableName, Text().trimmed());
    Hide();
    emit OnSubmit();
}

void VariableInputPanel::SerializeState(StateMap& state) const {
    if (Visible()) state.Set(kRecord, _request);
}

Task<> VariableInputPanel::DeserializeState(StateMap state) {
    // A state without a record clears the question; whether the panel shows is settled afterwards
    // by UIManager.
    _request = state.Get<Request>(kRecord).value_or(Request());
    emit changed();
    return {};
}

}  // namespace novel
