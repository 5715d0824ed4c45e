/*
 * Passes the reader's tap to the input trigger while this layer is visible, and works out from the
 * other UIs whether keys may do the same. It follows the visibility and modality of every UI,
 * those added after Start included, and announces takesKeys again on either change.
 */
#include "novel/uis/ContinueInputUI.h"

#include "novel/actors/printers/ContinueInput.h"
#include "novel/uis/UIManager.h"
#include "novel/uis/VariableInputPanel.h"

namespace novel {

ContinueInputUI::ContinueInputUI(ContinueInput& input, UIManager& uis)
    : ManagedUI({.layer = UILayer::Reading, .fadeTime = 0}), _input(input), _uis(uis) {}

void ContinueInputUI::Start() {
    for (ManagedUI* ui : _uis.All()) Watch(ui);
    connect(&_uis, &UIManager::OnUIAdded, this, &ContinueInputUI::Watch);
}

void ContinueInputUI::Watch(ManagedUI* ui) {
    connect(ui, &ManagedUI::OnVisibilityChanged, this, &ContinueInputUI::OnTakesKeysChanged);
    connect(ui, &ManagedUI::OnModalChanged, this, &ContinueInputUI::OnTakesKeysChanged);
}

// The range test relies on the order of UILayer: Page, Navigation, Screen, Popup and Loading count
// as screens. A visible UI on another layer blocks keys only when it is modal or a
// VariableInputPanel.
bool ContinueInputUI::TakesKeys() const {
    const auto covers = [](const ManagedUI* ui) {
        const UILayer layer = ui->Options().layer;
        const bool isScreen = layer >= UILayer::Page && layer <= UILayer::Loading;
        return ui->Visible() && (ui->Modal() || isScreen || qobject_cast<const VariableInputPanel*>(ui));
    };
    return Visible() && std::ranges::none_of(_uis.All(), covers);
}

void ContinueInputUI::Continue() {
    if (Visible()) _input.Trigger();
}

}  // namespace novel
