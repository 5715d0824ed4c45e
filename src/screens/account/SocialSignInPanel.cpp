/*
 * Makes a button for each configured network and keeps them in step with the login mode. A change
 * of terms, a loaded scene, the engine's readiness and a finished sign-in or sign-out all lead to
 * the same full update.
 */
#include "screens/account/SocialSignInPanel.h"

SocialSignInPanel::SocialSignInPanel(SignInPlace place, const SignInParts& parts, QObject* parent)
    : QObject(parent), _place(place), _parts(parts) {
    for (const Socials social : parts.configuration.networks) {
        _buttons.push_back(std::make_unique<SocialSignInButton>(social, parts, *this));
    }
    connect(&parts.terms, &device::Terms::OnChanged, this, &SocialSignInPanel::UpdateState);
    // A host may stay on the screen while a story begins or ends under it.
    connect(&parts.scenes, &device::Scenes::OnSceneLoaded, this, &SocialSignInPanel::UpdateState);
    parts.engine.WhenInitialized(this, [this] { UpdateState(); });
    // Fills the state at once, so that a new panel has its values before a signal arrives.
    UpdateState();
}

SocialSignInButton* SocialSignInPanel::Button(Socials social) const {
    const auto found = std::ranges::find(_buttons, social, &SocialSignInButton::Social);
    // Null when the configuration does not list the network.
    return found == _buttons.end() ? nullptr : found->get();
}

QList<QObject*> SocialSignInPanel::ButtonObjects() const {
    QList<QObject*> buttons;
    for (const auto& button : _buttons) buttons << button.get();
    return buttons;
}

void SocialSignInPanel::UpdateState() {
    _linked = _parts.playFab.CurrentLoginMode() != Socials::None;
    for (const auto& button : _buttons) button->UpdateState();
    // Must follow the buttons' own updates, whose results it reads. Away from the home scene no
    // button is shown, so the panel is not offered.
    _offered = std::ranges::any_of(_buttons, &SocialSignInButton::IsShown);
    emit changed();
}
