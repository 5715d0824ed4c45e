// Stands in for the Google and Facebook accounts of a phone. A sheet asks for a name and a password, the backend's
// account provider checks them, and the access token stays sealed on the device.
#pragma once

#include "cloud/AccountsClient.h"
#include "device/SecretStore.h"

class LocalAccounts : public QObject {
    Q_OBJECT
public:
    using Provider = cloud::AccountProvider;
    using Answer = cloud::Result<cloud::Authorization>;
    static constexpr int kCancelled = 16;

    LocalAccounts(cloud::AccountsClient& client, device::SecretStore& secrets) : _client(client), _secrets(secrets) {}

    // Opens the sheet. It ends with an account, or with the code kCancelled.
    Task<Answer> SignInAsync(Provider provider);
    // Without the sheet, for the account that signed in last.
    Task<Answer> RefreshAsync(Provider provider) { return _client.Refresh(AccessToken(provider)); }
    Task<cloud::Result<>> RevokeAsync(Provider provider);
    void Forget(Provider provider);
    // Empty when nobody is signed in.
    QString AccessToken(Provider provider) const;

    // The sheet's side. After a refusal it stays open.
    std::optional<Provider> AskingFor() const { return _askingFor; }
    Task<Answer> SubmitAsync(QString name, QString password);
    void Cancel();

signals:
    void OnAskingChanged();

private:
    void Finish(const Answer& answer);

    cloud::AccountsClient& _client;
    device::SecretStore& _secrets;
    std::optional<Provider> _askingFor;
    CompletionSource<Answer> _answer;
};
