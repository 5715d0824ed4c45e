/*
 * Walks the player through three steps, with SetStep as the one place where the step changes. The
 * buttons' methods check the step they belong to, so a second press of submit finds AfterDeletion
 * and sends no second request.
 */
#include "screens/settings/mail/AccountDeletionUI.h"

#include "screens/settings/mail/LoadUrl.h"
#include "screens/settings/mail/SupportConfiguration.h"

AccountDeletionUI::AccountDeletionUI(LoadUrl& load, const SupportConfiguration& configuration)
    : ManagedUI({.layer = novel::UILayer::Popup,
                 .role = novel::StoryRole::Independent,
                 .modal = true,
                 .inputOnceShown = true}),
      _load(load),
      _form(configuration.deletionMinSymbols, configuration.deletionMaxSymbols) {}

void AccountDeletionUI::ShowDeleteForm() {
    if (_step == Step::DeleteConfirmation) SetStep(Step::DeleteForm);
}

void AccountDeletionUI::SubmitDeletionRequest() {
    if (_step != Step::DeleteForm || !_form.Valid()) return;
    // Before the step changes, since leaving the form empties it.
    _load.AccountDeletionRequest(_form.Message());
    SetStep(Step::AfterDeletion);
}

void AccountDeletionUI::HandleVisibilityChanged(bool visible) {
    // The step goes back on showing, not on hiding: a closed form keeps its step and reason until
    // the popup is shown again, when leaving DeleteForm resets it.
    if (visible) SetStep(Step::DeleteConfirmation);
}

void AccountDeletionUI::SetStep(Step step) {
    // Setting the step that is already current neither resets the form nor signals.
    if (step == _step) return;
    if (_step == Step::DeleteForm) _form.Reset();
    _step = step;
    emit stepChanged();
}
