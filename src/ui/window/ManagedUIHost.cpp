/*
 * Mirrors a managed UI into a Qt Quick item. Every signal leads to the same method, which reads
 * the whole state anew, so the order of the signals does not matter. The view must be set before
 * that method first runs.
 */
#include "ui/window/ManagedUIHost.h"

#include "ui/window/ViewHost.h"

namespace ui {

void ManagedUIHost::ShowIn(ViewHost& view) {
    _view = &view;
    setObjectName(_ui.Name());
    connect(&_ui, &novel::ManagedUI::OnVisibilityChanged, this, &ManagedUIHost::Follow);
    connect(&_ui, &novel::ManagedUI::OnOpacityChanged, this, &ManagedUIHost::Follow);
    connect(&_ui, &novel::ManagedUI::OnInteractableChanged, this, &ManagedUIHost::Follow);
    connect(&_ui, &novel::ManagedUI::OnStackOrderChanged, this, &ManagedUIHost::Follow);
    connect(&_ui, &novel::ManagedUI::OnModalChanged, this, &ManagedUIHost::Follow);
    // The UI is held by reference, so the host must not outlive it.
    connect(&_ui, &QObject::destroyed, this, [this] { delete this; });
    Follow();
}

void ManagedUIHost::Follow() {
    const bool blocks = _ui.Modal() && _ui.Visible();
    setZ(_ui.StackOrder());
    setOpacity(_ui.Opacity());
    // A hidden UI is drawn until its fade ends: at opacity 0.4 it is still seen, but no longer
    // blocks or takes input.
    setVisible(_ui.Visible() || _ui.Opacity() > 0);
    setAcceptedMouseButtons(blocks ? Qt::AllButtons : Qt::NoButton);
    setAcceptHoverEvents(blocks);
    _back->SetActive(blocks);
    _view->setEnabled(_ui.Visible() && _ui.Interactable());
    // Hiding does not take the presenter away, so the view still has its content while fading out.
    if (_ui.Visible()) _view->SetPresenter(&_ui);
}

}  // namespace ui
