/*
 * Talks to the account provider by posting JSON. Every request goes through Post, which makes
 * failures and answers alike into a Result; SignIn and Refresh then read an Authorization from it,
 * while Revoke keeps only whether it worked.
 */
#include "cloud/AccountsClient.h"

#include <nlohmann/json.hpp>

#include "cloud/Wire.h"

namespace cloud {

using namespace wire;

namespace {

Result<Authorization> ReadAuthorization(const Result<Json>& answer) {
    // Passed on unchanged, so a caller of SignIn can still tell the 401 of a wrong password.
    if (!answer) return answer.GetError();
    const auto text = [&](const char* name) { return TextOf(Member(answer.Value(), name)); };
    // Only the token is required; an auth code, for one, comes for Google alone.
    if (text("accessToken").isEmpty()) return Unreadable("holds no access token");
    return Authorization{text("userId"), text("displayName"), text("accessToken"), text("serverAuthCode")};
}

}  // namespace

// The strings are taken by value because the coroutine may outlive the caller's own.
Task<Result<Authorization>> AccountsClient::SignIn(AccountProvider provider, QString name, QString password) {
    const Json fields = {{"provider", provider == AccountProvider::Google ? "google" : "facebook"},
                         {"name", name.toStdString()},
                         {"password", password.toStdString()}};
    co_return ReadAuthorization(co_await Post("sign-in", fields));
}

Task<Result<Authorization>> AccountsClient::Refresh(QString accessToken) {
    co_return ReadAuthorization(co_await Post("refresh", {{"accessToken", accessToken.toStdString()}}));
}

Task<Result<>> AccountsClient::Revoke(QString accessToken) {
    co_return (co_await Post("revoke", {{"accessToken", accessToken.toStdString()}})).WithoutValue();
}

Task<Result<Json>> AccountsClient::Post(QString action, Json fields) {
    // The action "sign-in" becomes the path "/sign-in" at the accounts address.
    const QUrl url = Address(_settings.addresses.accounts, "/" + action);
    co_return ReadAnswer(co_await _transport.Send(JsonRequest(url, fields)));
}

}  // namespace cloud
