#pragma once

#include "cloud/Result.h"
#include "cloud/Settings.h"
#include "cloud/Transport.h"
#include "core/Json.h"

namespace cloud {

enum class AccountProvider { Google, Facebook };

struct Authorization {
    QString userId;
    QString displayName;
    QString accessToken;     // lasts until it is revoked; PlayFab takes a Facebook account's as it is
    QString serverAuthCode;  // Google only; PlayFab takes it once
};

// The local backend's account provider, which stands behind the Google and Facebook sign-in sheets.
class AccountsClient : public QObject {
    Q_OBJECT
public:
    AccountsClient(Transport& transport, const Settings& settings) : _transport(transport), _settings(settings) {}

    // An unknown name makes the account. A wrong password fails with HTTP status 401.
    Task<Result<Authorization>> SignIn(AccountProvider provider, QString name, QString password);
    // The silent sign-in: the account's profile and, for Google, a new auth code.
    Task<Result<Authorization>> Refresh(QString accessToken);
    Task<Result<>> Revoke(QString accessToken);

private:
    Task<Result<Json>> Post(QString action, Json fields);

    Transport& _transport;
    const Settings& _settings;
};

}  // namespace cloud
