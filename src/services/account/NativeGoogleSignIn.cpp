/*
 * Guards the Google sign-in of LocalAccounts with a lock shared by signing in and revoking, and
 * with a stored mark of an explicit sign-out. The mark turns silent sign-ins away before they take
 * the lock, and a successful sign-in removes it.
 */
#include "services/account/NativeGoogleSignIn.h"

namespace {

constexpr auto kExplicitSignOutKey = "NativeGoogleSignIn.ExplicitlySignedOut";
constexpr auto kGoogle = LocalAccounts::Provider::Google;
const cloud::Error kSignedOut{.code = 4, .message = "The user explicitly signed out."};
const cloud::Error kBusy{.code = 10, .message = "Another Google authorization operation is in progress."};

}  // namespace

Task<LocalAccounts::Answer> NativeGoogleSignIn::SignIn(bool interactive) {
    if (!interactive && _preferences.GetInt(kExplicitSignOutKey) == 1) co_return kSignedOut;
    const auto operation = _operation.TryEnter();
    if (!operation) co_return kBusy;

    const auto answer = co_await (interactive ? _accounts.SignInAsync(kGoogle) : _accounts.RefreshAsync(kGoogle));
    // A failed or cancelled interactive sign-in leaves the mark, so silent ones stay refused.
    if (answer) {
        _preferences.DeleteKey(kExplicitSignOutKey);
        _preferences.Save();
    }
    co_return answer;
}

Task<cloud::Result<>> NativeGoogleSignIn::RevokeAccess() {
    const auto operation = _operation.TryEnter();
    if (!operation) co_return kBusy;
    co_return co_await _accounts.RevokeAsync(kGoogle);
}

void NativeGoogleSignIn::SignOut() {
    // The token in LocalAccounts is not touched here; this mark is what holds back a silent
    // refresh with it.
    _preferences.SetInt(kExplicitSignOutKey, 1);
    _preferences.Save();
}
