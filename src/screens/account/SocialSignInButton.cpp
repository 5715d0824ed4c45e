/*
 * Runs the sign-in and sign-out of one network and derives the button's look from the player's
 * login mode. Both actions give the service a callback that, if the button still exists, updates
 * the whole panel and the profile. The sibling buttons therefore change together: linking one
 * network hides the others.
 */
#include "screens/account/SocialSignInButton.h"

#include "core/Content.h"
#include "screens/account/SignInLinks.h"
#include "screens/account/SocialSignInPanel.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/EventValues.h"
#include "services/foundation/Constants.h"

using namespace CommonEventsData;

namespace {
constexpr auto kHomeScene = "Home";
}

SocialSignInButton::SocialSignInButton(Socials social, const SignInParts& parts, SocialSignInPanel& panel)
    : _social(social), _parts(parts), _panel(panel) {}

QString SocialSignInButton::Icon() const {
    return Content::PictureAddress("Interface/Social" + NetworkName());
}

void SocialSignInButton::UpdateState() {
    const Socials mode = _parts.playFab.CurrentLoginMode();
    _linked = mode == _social;
    // With Google linked, on the home scene, Google's button shows as linked and Facebook's is
    // hidden; with no network linked both are offered.
    _shown = _social != Socials::Apple && _parts.scenes.Active() == kHomeScene && (mode == Socials::None || _linked);
    _text = _parts.terms.Translate(_linked ? "Account/signed_in_with_network" : "Account/sign_in_with_network",
                                   {{"NETWORK", NetworkName()}});
    _loading.reset();
    emit changed();
}

void SocialSignInButton::SignIn() {
    if (_parts.playFab.CurrentLoginMode() == _social || IsBusy()) return;
    // Taken before the request goes out, so that a callback that comes at once finds the hold
    // there to release.
    _loading.emplace(_parts.navigator.Find<InputBlockerUI>());
    _parts.playFab.SignInWithSocialMedia(_social, AfterwardsDo(&SocialSignInButton::AfterSignIn));
    SendEvent(SignInPressedEvent, ToText(IsFirstLaunch()));
}

void SocialSignInButton::SignOut() {
    // The reverse of SignIn's condition: only the linked network can be signed out. The screens
    // keep taking input meanwhile; just this button is busy.
    if (_parts.playFab.CurrentLoginMode() != _social || IsBusy()) return;
    _parts.playFab.SignOutSocialMedia(_social, AfterwardsDo(&SocialSignInButton::Refresh));
    SendEvent(SignOutPressedEvent, ToText(IsFirstLaunch()));
}

// The button may be gone by then, with the screen that held it.
PlayFabService::Callback SocialSignInButton::AfterwardsDo(void (SocialSignInButton::*then)()) {
    // The captured flow entry keeps the button busy while the service holds the callback, and the
    // guarded pointer turns a late call into nothing.
    return [button = QPointer(this), working = _working.Enter(), then] {
        if (button) (button->*then)();
    };
}

void SocialSignInButton::AfterSignIn() {
    Refresh();
    // The callback carries no result, so the login mode tells success from failure. It is read
    // only now, when the attempt is over.
    const bool linked = _parts.playFab.CurrentLoginMode() != Socials::None;
    // The leaderboards that hold the panel open to the board that the sign-in has let the player in to.
    if (linked && _panel.Place() == SignInPlace::Leaderboard) {
        if (auto* leaderboards = _parts.navigator.Find<ILeaderboardsAfterSignIn>()) leaderboards->RefreshAfterSignIn();
    }
    // The result events send the flag in lower case, whereas the pressed events send it just as
    // ToText gives it.
    SendEvent(linked ? SignInSuccessEvent : SignInFailedEvent, ToText(IsFirstLaunch()).toLower());
}

void SocialSignInButton::Refresh() {
    _panel.UpdateState();
    if (auto* profile = _parts.navigator.Find<IProfileAfterSignIn>()) profile->RefreshAfterSignIn();
    _loading.reset();
}

bool SocialSignInButton::IsFirstLaunch() const {
    // A count of 0 or 1 is the first launch; from 2 on it is not.
    return _parts.preferences.GetInt(Constants::LaunchesCount) < 2;
}

void SocialSignInButton::SendEvent(const QString& eventName, const QString& firstLaunch) const {
    EventParameters parameters;
    EventValues::AddBalances(parameters);
    parameters.Set(SignInTypeProp, NetworkName().toLower());
    parameters.Set(FirstLaunchProp, firstLaunch);
    parameters.Set(FromProp, FromOf(_panel.Place()));
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}
