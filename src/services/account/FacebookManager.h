// The player's Facebook login, and the reports about the app links that open the game, at its start and while it runs.
#pragma once

#include "device/Device.h"
#include "novel/Service.h"
#include "services/account/AccountConfiguration.h"
#include "services/account/LocalAccounts.h"

class FacebookManager : public novel::Service {
    Q_OBJECT
public:
    FacebookManager(const AccountConfiguration& configuration, const AppLink& appLink, LocalAccounts& accounts,
                    device::Device& device)
        : _configuration(configuration), _appLink(appLink), _accounts(accounts), _device(device) {}

    Task<> InitializeServiceAsync() override;

    bool IsLoggedIn() const { return !AccessToken().isEmpty(); }
    QString AccessToken() const { return _accounts.AccessToken(LocalAccounts::Provider::Facebook); }
    // Asks the player unless they are logged in; `IsLoggedIn` tells the outcome.
    Task<> LoginWithFacebook();
    void LogOut() { _accounts.Forget(LocalAccounts::Provider::Facebook); }

private:
    void DeepLinkCallback(const QString& url);
    void ReportCampaign(const QString& url);
    Task<> FetchUserDataAsync();

    const AccountConfiguration& _configuration;
    const AppLink& _appLink;
    LocalAccounts& _accounts;
    device::Device& _device;
};
