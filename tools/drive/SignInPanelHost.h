// Shows the sign-in panel on a page of its own, in the place of the player's profile, which the game's screens place
// it in; what a sign-in from it refreshes there, it refreshes here. Only the driver has it: `signin panel` shows it.
#pragma once

#include "novel/uis/ManagedUI.h"
#include "screens/account/SignInLinks.h"
#include "screens/account/SocialSignInPanels.h"

namespace drive {

class SignInPanelHost : public novel::ManagedUI, public IProfileAfterSignIn {
    Q_OBJECT
    Q_PROPERTY(SocialSignInPanel* panel MEMBER _panel CONSTANT)
public:
    explicit SignInPanelHost(const SocialSignInPanels& panels)
        : ManagedUI({.layer = novel::UILayer::Screen, .role = novel::StoryRole::Independent, .modal = true}),
          _panel(panels.Make(SignInPlace::PlayerProfile, this)) {}

    void Show() override {
        ManagedUI::Show();
        _panel->UpdateState();
    }
    void RefreshAfterSignIn() override {
        ++_refreshes;
        _panel->UpdateState();
    }

    SocialSignInPanel& Panel() const { return *_panel; }
    int Refreshes() const { return _refreshes; }

private:
    SocialSignInPanel* _panel;
    int _refreshes = 0;
};

}  // namespace drive
