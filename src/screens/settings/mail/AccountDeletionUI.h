// The way to have the account deleted: a confirmation, then a form for the player's reason, whose submit opens the
// request as a mail to support, then a word of what happens next. The game itself deletes nothing. `Show()` opens it,
// as any showing does, at the confirmation with an empty form.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"
#include "screens/settings/mail/AccountDeletionPanel.h"

class LoadUrl;
struct SupportConfiguration;

class AccountDeletionUI : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(Step step READ CurrentStep NOTIFY stepChanged)
    Q_PROPERTY(AccountDeletionPanel* deleteForm READ DeleteForm CONSTANT)
public:
    enum class Step { DeleteConfirmation, DeleteForm, AfterDeletion };
    Q_ENUM(Step)

    AccountDeletionUI(LoadUrl& load, const SupportConfiguration& configuration);

    Step CurrentStep() const { return _step; }
    AccountDeletionPanel* DeleteForm() { return &_form; }

    // The confirmation's delete button.
    Q_INVOKABLE void ShowDeleteForm();
    // The form's submit button; nothing while the reason is too short or too long.
    Q_INVOKABLE void SubmitDeletionRequest();
    // Every cancel, close and done button, and the back key.
    Q_INVOKABLE void Close() { Hide(); }

signals:
    void stepChanged();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    // The form is reset whenever it is left.
    void SetStep(Step step);

    LoadUrl& _load;
    AccountDeletionPanel _form;
    Step _step = Step::DeleteConfirmation;
};
