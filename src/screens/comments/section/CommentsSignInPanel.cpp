/*
 * Runs one sign-in attempt at a time and closes the sheet when the service calls back.
 */
#include "screens/comments/section/CommentsSignInPanel.h"

#include <QPointer>

#include "core/Log.h"
#include "services/account/PlayFabService.h"

CommentsSignInPanel::CommentsSignInPanel(PlayFabService& playFab) : _playFab(playFab) {}

void CommentsSignInPanel::SignIn(const QString& network) {
    const std::optional<Socials> social = ParseEnum<Socials>(network);
    // A name that does not parse leaves the optional empty, which equals neither network, so the
    // dereference always has a value.
    if (social == Socials::Google || social == Socials::Facebook) SignIn(*social);
}

void CommentsSignInPanel::SignIn(Socials social) {
    auto attempt = _signingIn.TryEnter();
    if (!attempt) return;
    // The sheet may be gone by the end, with the screen that held it.
    _playFab.SignInWithSocialMedia(social, [panel = QPointer(this), attempt] {
        Log::Info("Sign In Callback");
        if (panel) panel->ClosePanel();
    });
}
