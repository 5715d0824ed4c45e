// Gets the one-time code by which the backend learns the player's Google identity, and keeps the latest one sealed.
#pragma once

#include "novel/Service.h"
#include "services/account/NativeGoogleSignIn.h"

class GoogleAuthService : public novel::Service {
    Q_OBJECT
public:
    GoogleAuthService(LocalAccounts& accounts, device::SecretStore& secrets, device::Preferences& preferences)
        : _native(accounts, preferences), _secrets(secrets) {}

    // Empty when there is none. Keep it out of the log.
    QString ServerAuthCode() const;

    // True when a new code has been saved; false at once while another sign-in runs.
    Task<bool> SignIn() { return AuthorizeAsync(true); }
    Task<bool> SignInSilently() { return AuthorizeAsync(false); }
    // The account picker for the game services, where nobody waits for the outcome.
    void GamesSignIn() { AuthorizeAsync(true); }
    void SignOut();
    // Withdraws the game's access to the account.
    Task<> Disconnect();

private:
    Task<bool> AuthorizeAsync(bool interactive);

    NativeGoogleSignIn _native;
    device::SecretStore& _secrets;
    Flow _signIn;
};
