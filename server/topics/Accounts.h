#pragma once

#include "server/Context.h"
#include "server/http/RateLimit.h"
#include "server/topics/PasswordLocks.h"

namespace server {

// The account provider behind the Google and Facebook sign-in sheets. An account is a provider, a name and a
// password, made at first use. Signing in gives a lasting access token and, for Google, a one-time auth code.
// Sign-ins are limited by address, and wrong passwords in a row lock the account for a while.
class Accounts {
public:
    explicit Accounts(Context& context);

    // The account id, or nothing for a token or code that is not valid. Redeeming uses the code up for good.
    std::optional<std::string> FacebookAccountOf(const std::string& accessToken) const;
    std::optional<std::string> RedeemGoogleCode(const std::string& code);

private:
    Response SignIn(const Request& request);
    Json Refresh(const Fields& request);
    Json Revoke(const Fields& request);

    Database& _database;
    RateLimit _signIns;
    PasswordLocks _locks;
};

}  // namespace server
