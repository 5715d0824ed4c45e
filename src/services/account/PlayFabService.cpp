/*
 * Logs the player in to PlayFab and records in _currentLoginMode which kind of account did it. At
 * start LoginAsync tries a social login and falls back to the device's id; both ways announce
 * success through OnLoggedIn. A later sign-in authorizes with the network first and then links,
 * and LinkAsync turns into a login only when the account is already claimed by another player. The
 * client calls RenewSessionAsync back when it needs a new session, and that method chooses its way
 * by _currentLoginMode, so logins, links and unlinks have to keep the field up to date.
 */
#include "services/account/PlayFabService.h"

#include "core/Log.h"
#include "services/account/FacebookManager.h"
#include "services/account/GoogleAuthService.h"

namespace {

bool ReportLogin(const cloud::Result<cloud::LoginResult>& login) {
    Log::Info(login ? "PlayFab Auth Complete." : "PlayFab Auth Failed: " + login.GetError().Report());
    return bool(login);
}

}  // namespace

PlayFabService::PlayFabService(cloud::PlayFabClient& client, IFirebaseFunctionsService& functions,
                               GoogleAuthService& google, FacebookManager& facebook, IMessageReceiver& messages,
                               const device::SystemInfo& system)
    : _client(client),
      _google(google),
      _facebook(facebook),
      _system(system),
      _activeDevice(client, messages, functions) {
    // The callback holds this, so the destructor has to clear it, or the client could call into a
    // destroyed service.
    _client.SetRenewal([this] { return RenewSessionAsync(); });
}

PlayFabService::~PlayFabService() {
    _client.SetRenewal({});
}

Task<> PlayFabService::InitializeServiceAsync() {
    // Not awaited, because the device login may go on retrying in the background after the
    // returned task has ended.
    LoginAsync();
    return _startMayGoOn.GetTask();
}

Task<> PlayFabService::LoginAsync() {
    bool loggedIn = co_await TryLoginWithSocialMedia();
    while (!loggedIn) {
        loggedIn = co_await LoginWithCustomID();
        // Set after the first attempt even if it failed, so that the start is not held up while
        // the loop goes on. Later rounds set it again.
        _startMayGoOn.SetResult();
    }
    _startMayGoOn.SetResult();
}

Task<bool> PlayFabService::TryLoginWithSocialMedia() {
    // A present Facebook login decides alone: if PlayFab refuses it, Google is not tried and
    // LoginAsync goes on with the device's id.
    if (_facebook.IsLoggedIn()) {
        Log::Info("Trying Sign In with Facebook...");
        co_return co_await LoginWith(Socials::Facebook, false);
    }
    if (_google.ServerAuthCode().isEmpty()) co_return false;
    // Signing in comes before LoginWith reads ServerAuthCode, since a code can be used only once.
    const bool authorized = co_await _google.SignInSilently();
    Log::Info("Trying Sign In with Google...");
    if (!authorized) co_return false;
    co_return co_await LoginWith(Socials::Google, false);
}

Task<bool> PlayFabService::LoginWithCustomID() {
    _customId = _system.deviceId;
    if (!ReportLogin(co_await _client.LoginWithCustomID(_customId))) co_return false;
    _loggedInWithCustomId = true;
    _currentLoginMode = Socials::None;
    emit OnLoggedIn(false);
    // Not awaited, and a failure is only logged, so the login counts as successful either way.
    UnlinkAsync(Socials::Facebook);
    co_return true;
}

Task<bool> PlayFabService::LoginWith(Socials socials, bool changesPlayer) {
    // Anything but Facebook is taken as Google here, so callers must pass one of these two.
    const auto login = socials == Socials::Facebook ? _client.LoginWithFacebook(_facebook.AccessToken())
                                                    : _client.LoginWithGoogleAccount(_google.ServerAuthCode());
    if (!ReportLogin(co_await login)) co_return false;
    _currentLoginMode = socials;
    _activeDevice.CheckForActiveSession();
    emit OnLoggedIn(changesPlayer);
    LinkCustomID();
    co_return true;
}

Task<> PlayFabService::LinkCustomID() {
    const auto linked = co_await _client.LinkCustomID(_customId, true);
    if (!linked) co_return Log::Warning("Failed to link CustomID with error: " + linked.GetError().message);
    Log::Info("Linked CustomID successfully!");
}

// Quietly, since the player stays the same.
Task<bool> PlayFabService::RenewSessionAsync() {
    Log::Info("PlayFab: the session has expired; logging in again.");
    switch (_currentLoginMode) {
        case Socials::Facebook: co_return ReportLogin(co_await _client.LoginWithFacebook(_facebook.AccessToken()));
        case Socials::Google:
            // Each code works once.
            if (!co_await _google.SignInSilently()) co_return false;
            co_return ReportLogin(co_await _client.LoginWithGoogleAccount(_google.ServerAuthCode()));
        // Reads the id from _system, because _customId is still empty if this run started with a
        // social login. This branch also serves a player whose social account was unlinked.
        default: co_return ReportLogin(co_await _client.LoginWithCustomID(_system.deviceId));
    }
}

Task<> PlayFabService::SignInWithSocialMedia(Socials socials, Callback callback) {
    if (socials != Socials::Facebook && socials != Socials::Google) co_return;
    const bool authorized = co_await AuthorizeAsync(socials);
    if (authorized) co_await LinkAsync(socials);
    // A refused Facebook login is logged before the caller hears of it, a refused Google one after.
    const auto refused = [&] {
        if (!authorized) Log::Warning(Format("Unable to link {0}: Login Failed.", EnumName(socials)));
    };
    if (socials == Socials::Facebook) refused();
    if (callback) callback();
    if (socials == Socials::Google) refused();
}

Task<bool> PlayFabService::AuthorizeAsync(Socials socials) {
    if (socials == Socials::Google) co_return co_await _google.SignIn();
    co_await _facebook.LoginWithFacebook();
    // The awaited login gives no verdict of its own, so the manager's state afterwards is the
    // result.
    co_return _facebook.IsLoggedIn();
}

Task<> PlayFabService::LinkAsync(Socials socials) {
    const auto linked = co_await (socials == Socials::Facebook ? _client.LinkFacebookAccount(_facebook.AccessToken())
                                                               : _client.LinkGoogleAccount(_google.ServerAuthCode()));
    if (linked) {
        Log::Info(Format("Linked {0} account Successfully!", EnumName(socials)));
        _activeDevice.RegisterFCMToken();
        // Renewals go through the linked account from here on: a player who started with the
        // device's id and linked Google is renewed through Google.
        _currentLoginMode = socials;
        co_return;
    }

    Log::Warning(Format("Failed to link {0} account with error: {1}", EnumName(socials), linked.GetError().message));
    // With any other error the player and the login mode stay as they were. A claimed account
    // instead leads to a login as its owner, with changesPlayer true.
    if (linked.GetError().code != cloud::playfab::kLinkedAccountAlreadyClaimed) co_return;
    // The refused link has used up Google's code.
    if (socials == Socials::Google && !co_await _google.SignInSilently()) co_return;
    co_await LoginWith(socials, true);
}

Task<> PlayFabService::SignOutSocialMedia(Socials socials, Callback callback) {
    if (socials != Socials::Apple && socials != Socials::Google && socials != Socials::Facebook) co_return;
    // The unlink is started before the local sign-out and awaited after it, so the device signs
    // out even when the unlink fails.
    const Task<> unlinked = UnlinkAsync(socials);
    if (socials == Socials::Google) _google.SignOut();
    if (socials == Socials::Facebook) _facebook.LogOut();
    co_await unlinked;
    if (callback) callback();
}

Task<> PlayFabService::UnlinkAsync(Socials socials) {
    const auto unlinked = co_await SendUnlink(socials);
    if (!unlinked) {
        const QString name = socials == Socials::Apple ? "apple" : EnumName(socials);
        co_return Log::Warning(
            Format("Failed to unlink {0} account with error: {1}", name, unlinked.GetError().message));
    }
    Log::Info(Format("Unlinked {0} account Successfully!", EnumName(socials)));
    // The next renewal then takes the default branch, the device's id.
    _currentLoginMode = Socials::None;
}

// Whatever is neither Apple nor Google unlinks Facebook, so callers have to rule out other values
// first.
Task<cloud::Result<>> PlayFabService::SendUnlink(Socials socials) {
    if (socials == Socials::Apple) return _client.UnlinkApple();
    return socials == Socials::Google ? _client.UnlinkGoogleAccount() : _client.UnlinkFacebookAccount();
}
