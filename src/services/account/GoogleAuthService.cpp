/*
 * Runs Google authorizations through NativeGoogleSignIn and keeps the server code that a
 * successful one brings in the secret store. Interactive and silent sign-ins share AuthorizeAsync,
 * which also offers the account's name to a player who has none; signing out and revoking access
 * both clear the stored code.
 */
#include "services/account/GoogleAuthService.h"

#include "services/account/AdoptPlayerName.h"
#include "services/foundation/Constants.h"

namespace {

void Note(const QString& text, Log::Level level = Log::Level::Info) {
    Log::Write(level, "GoogleAuthService: " + text);
}

void Warn(const QString& pattern, const cloud::Error& error) {
    Note(Format(pattern, error.code, error.message), Log::Level::Warning);
}

}  // namespace

QString GoogleAuthService::ServerAuthCode() const {
    return _secrets.Get(Constants::GoogleServerAuthCode);
}

Task<bool> GoogleAuthService::AuthorizeAsync(bool interactive) {
    // Held until the coroutine ends, so a second sign-in meanwhile returns false without reaching
    // the native service.
    const auto signingIn = _signIn.TryEnter();
    if (!signingIn) co_return false;
    Note(interactive ? "Calling native Google authorization" : "Calling native Google authorization silently");

    const auto answer = co_await _native.SignIn(interactive);
    if (!answer) {
        Warn("Got Error: {0} {1}", answer.GetError());
        co_return false;
    }
    // An authorization without a code counts as a failure here, and a code saved earlier is left
    // in place.
    if (answer->serverAuthCode.isEmpty()) {
        Note("Google authorization completed without a server auth code.", Log::Level::Warning);
        co_return false;
    }

    _secrets.Set(Constants::GoogleServerAuthCode, answer->serverAuthCode);
    Note("Received Google server auth code");
    if (!answer->displayName.isEmpty()) Note("Welcome: " + answer->displayName + "!");
    AdoptPlayerName(answer->displayName);
    co_return true;
}

void GoogleAuthService::SignOut() {
    Note("Signing out locally");
    _native.SignOut();
    _secrets.Set(Constants::GoogleServerAuthCode, {});
}

Task<> GoogleAuthService::Disconnect() {
    Note("Revoking Google authorization access");
    const auto revoked = co_await _native.RevokeAccess();
    // The code is kept when revoking fails, which includes the case that another native operation
    // is still running.
    if (!revoked) co_return Warn("Failed to revoke Google access: {0} {1}", revoked.GetError());
    _secrets.Set(Constants::GoogleServerAuthCode, {});
    Note("Google authorization access revoked");
}
