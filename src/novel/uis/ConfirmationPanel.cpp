/*
 * Shows one question or notice at a time and lets the caller wait until the panel is hidden.
 * Confirm records a yes before hiding, while a plain hide leaves the no that Present has set.
 */
#include "novel/uis/ConfirmationPanel.h"

#include "core/Signals.h"

namespace novel {

ConfirmationPanel::ConfirmationPanel()
    : ManagedUI({.layer = UILayer::Popup, .role = StoryRole::HiddenOnLoad, .modal = true}) {}

Task<bool> ConfirmationPanel::ConfirmAsync(QString message) {
    return AskAsync({.message = std::move(message)});
}

Task<> ConfirmationPanel::NotifyAsync(QString message, QString title, QString closeButtonText) {
    co_await AskAsync({.message = message, .title = title, .closeButtonText = closeButtonText, .isNotice = true});
}

Task<bool> ConfirmationPanel::AskAsync(Texts content) {
    // There is one answer field, so a second question would overwrite the first while its caller
    // still waits.
    if (Visible()) co_return false;
    Present(std::move(content));
    co_await WaitUntil(*this, &ManagedUI::OnVisibilityChanged, [this] { return !Visible(); });
    co_return _confirmed;
}

void ConfirmationPanel::Present(Texts content) {
    _content = std::move(content);
    _confirmed = false;
    emit changed();
    Show();
}

void ConfirmationPanel::Confirm() {
    if (!Visible()) return;
    // Set before hiding, since the waiting caller reads it once the panel is hidden.
    _confirmed = true;
    Hide();
}

}  // namespace novel
