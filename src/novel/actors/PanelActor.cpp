/*
 * Gives the panel to the UIManager and keeps only a guarded pointer, which turns null if the panel
 * is deleted elsewhere.
 */
#include "novel/actors/PanelActor.h"

#include "novel/uis/UIManager.h"

namespace novel {

void PanelActor::AdoptPanel(std::unique_ptr<ManagedUI> panel) {
    panel->setObjectName(Id());
    _ui = panel.get();
    Get<UIManager>().AddUI(std::move(panel));
}

ManagedUI& PanelActor::UI() const {
    if (!_ui) throw Error(Format("'{0}' has no panel", Id()));
    return *_ui;
}

Task<> PanelActor::ChangeVisibilityAsync(bool visible, double seconds) {
    return _ui ? _ui->ChangeVisibilityAsync(visible, seconds) : Task<>();
}

void PanelActor::Dispose() {
    // Cleared first, so UI() throws from here on and a second call returns early.
    const QPointer<ManagedUI> ui = std::exchange(_ui, nullptr);
    if (!ui) return;
    // Before hiding, so that no signal of the closing panel reaches this actor.
    ui->disconnect(this);
    ui->SetVisibility(false);
    Get<UIManager>().RemoveUI(ui);
}

}  // namespace novel
