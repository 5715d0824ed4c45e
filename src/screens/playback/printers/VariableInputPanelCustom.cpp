/*
 * Reports to the analytics when the panel becomes visible, and again on submission with the text
 * that was entered.
 */
#include "screens/playback/printers/VariableInputPanelCustom.h"

#include "services/analytics/StorySenders.h"

VariableInputPanelCustom::VariableInputPanelCustom(novel::VariableManager& variables) : VariableInputPanel(variables) {
    connect(this, &VariableInputPanel::OnSubmit, this, [this] { VariableInputAnalytics::SendConfirmed(Text()); });
}

void VariableInputPanelCustom::HandleVisibilityChanged(bool visible) {
    if (visible) VariableInputAnalytics::SendShown();
}
