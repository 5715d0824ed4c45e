#pragma once

#include "server/Context.h"

namespace server {

// The account provider behind the Google and Facebook sign-in sheets. An account is a provider, a name and a
// password, made at first use. Signing in gives a lasting access token and, for Google, a one-time auth code.
class Accounts {
public:
    explicit Accounts(Context& context);

    // The account id, or nothing for a token or code that is not valid. Redeeming uses the code up for good.
    std::optional<std::string> FacebookAccountOf(const std::string& accessToken) const;
    std::optional<std::string> RedeemGoogleCode(const std::string& code);

private:
    Json SignIn(const Fields& request);
    Json Refresh(const Fields& request);
    Json Revoke(const Fields& request);

    Database& _database;
};

}  // namespace server
