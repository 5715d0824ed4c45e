// Gives every run a player: by Facebook or Google where the device is signed in to one, otherwise by the device's id,
// which is tried until it succeeds. Later it links and unlinks those accounts, and logs the player in again the same
// way when the session expires. Failures are only logged.
#pragma once

#include "services/account/ActiveDevice.h"
#include "services/foundation/Socials.h"

class FacebookManager;
class GoogleAuthService;
namespace device {
struct SystemInfo;
}

class PlayFabService : public novel::Service, public IPlayerAccount {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    PlayFabService(cloud::PlayFabClient& client, IFirebaseFunctionsService& functions, GoogleAuthService& google,
                   FacebookManager& facebook, IMessageReceiver& messages, const device::SystemInfo& system);
    ~PlayFabService() override;

    // Ends with the first login, or with the first failure of the device's.
    Task<> InitializeServiceAsync() override;

    QString PlayFabId() const override { return _client.PlayFabId(); }
    Socials CurrentLoginMode() const { return _currentLoginMode; }
    bool LoggedInWithCustomId() const { return _loggedInWithCustomId; }

    // Links the account, or changes to the player who has it. The callback comes however it ends, but not for a
    // network that cannot sign in or out.
    Task<> SignInWithSocialMedia(Socials socials, Callback callback = {});
    Task<> SignOutSocialMedia(Socials socials, Callback callback = {});

signals:
    // `changedPlayer`: a sign-in has led to another player, and whose progress stays is yet to be chosen.
    void OnLoggedIn(bool changedPlayer);

private:
    Task<> LoginAsync();
    Task<bool> TryLoginWithSocialMedia();
    Task<bool> LoginWithCustomID();
    Task<bool> LoginWith(Socials socials, bool changesPlayer);
    Task<> LinkCustomID();
    Task<bool> RenewSessionAsync();
    Task<bool> AuthorizeAsync(Socials socials);
    Task<> LinkAsync(Socials socials);
    Task<> UnlinkAsync(Socials socials);
    Task<cloud::Result<>> SendUnlink(Socials socials);

    cloud::PlayFabClient& _client;
    GoogleAuthService& _google;
    FacebookManager& _facebook;
    const device::SystemInfo& _system;
    ActiveDevice _activeDevice;
    CompletionSource<> _startMayGoOn;
    Socials _currentLoginMode = Socials::None;
    // Empty in a run without a login by the device's id.
    QString _customId;
    bool _loggedInWithCustomId = false;
};
