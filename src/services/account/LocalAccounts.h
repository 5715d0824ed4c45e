// Stands in for the Google and Facebook accounts of a phone, with the backend's account provider behind them. The
// accounts added on this device stay on it, each with the lasting token that the provider gave it, so that a sign-in
// is a matter of choosing one; the first use of an account asks for the player's consent. The game's own sign-in of
// each network is another token, kept apart: signing out forgets it and leaves the account on the device. Tokens are
// sealed.
#pragma once

#include "cloud/AccountsClient.h"
#include "device/SecretStore.h"

class LocalAccounts : public QObject {
    Q_OBJECT
public:
    using Provider = cloud::AccountProvider;
    using Answer = cloud::Result<cloud::Authorization>;
    static constexpr int kCancelled = 16;
    // The device's own sign-in service failed, as it does without a connection.
    static constexpr int kServiceFailed = 7;

    struct Account {
        QString userId;
        QString name;
        QString token;
        // Withdrawn when the account's access is revoked.
        bool consented = false;
        JSON_MEMBERS(userId, name, token, consented)
    };

    LocalAccounts(cloud::AccountsClient& client, device::SecretStore& secrets) : _client(client), _secrets(secrets) {}

    // Opens the sheet. It ends with an account, with the code kCancelled, or with the failure that the sheet showed.
    Task<Answer> SignInAsync(Provider provider);
    // Without the sheet, for the account that signed in last.
    Task<Answer> RefreshAsync(Provider provider) { return _client.Refresh(AccessToken(provider)); }
    // Ends the access of every device to the account that signed in last.
    Task<cloud::Result<>> RevokeAsync(Provider provider);
    void Forget(Provider provider);
    // Empty when nobody is signed in.
    QString AccessToken(Provider provider) const;

    // The sheet's side: the network that it asks for, and the accounts of that network on this device, newest first.
    std::optional<Provider> AskingFor() const { return _askingFor; }
    QList<Account> Accounts() const;
    // Checks the name and password and keeps the account on the device; answers its user id. An unknown name makes
    // the account; a wrong password fails with HTTP status 401.
    Task<cloud::Result<QString>> AddAsync(QString name, QString password);
    // Signs in with an account of this device, which counts as the player's consent, and ends the ask. When the
    // provider no longer takes the account's token, this fails with HTTP status 401 and the sheet stays.
    Task<Answer> AuthorizeAsync(QString userId);
    void Cancel();
    // Ends the ask with a failure that the sheet has shown.
    void Fail(const cloud::Error& error);
    // Has the next call of the sheet fail as the device's service does when it cannot be reached.
    void FailNext() { _failNext = true; }

signals:
    void OnAskingChanged();

private:
    QList<Account> AccountsOf(Provider provider) const;
    void Keep(Provider provider, const QList<Account>& accounts);
    // Puts the account at the head of the list in place of any earlier entry of it.
    void KeepFirst(Provider provider, QList<Account> accounts, Account first);
    void Finish(const Answer& answer);
    bool TakeFailure();

    cloud::AccountsClient& _client;
    device::SecretStore& _secrets;
    std::optional<Provider> _askingFor;
    CompletionSource<Answer> _answer;
    bool _failNext = false;
};
