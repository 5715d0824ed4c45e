/*
 * Signs players in to Google or Facebook accounts, creating an account at its first sign-in, and
 * hands out access tokens and Google auth codes. SignIn passes the rate limit and the password
 * lock before it hashes, then stores a new token. Refresh and Revoke start from such a token, and
 * RedeemGoogleCode uses up a code that Authorize made. Tokens and codes are stored only as
 * digests, so the plain values exist just in the answers.
 */
#include "server/topics/Accounts.h"

#include <algorithm>

#include "server/storage/Secrets.h"

namespace server {
namespace {

constexpr size_t kMaxNameBytes = 100;

// Looks the token up by its digest, as it is stored. Called inside the caller's transaction, so
// the token cannot be revoked between this check and the work that relies on it.
std::string RequireAccount(Sql& sql, const std::string& accessToken) {
    const auto account = sql.Text("SELECT account FROM access_tokens WHERE digest = ?", Digest(accessToken));
    if (!account) throw Refusal(status::kUnauthenticated, "The access token is not valid.");
    return *account;
}

Json Authorize(Sql& sql, const std::string& account, const std::string& accessToken) {
    // The account must exist, or value() throws. The name comes from the table, so a player who
    // signed up as "Ann" and now types "ann" is still shown as "Ann".
    Json answer = {{"userId", account},
                   {"displayName", sql.Text("SELECT name FROM accounts WHERE id = ?", account).value()},
                   {"accessToken", accessToken}};
    if (sql.Text("SELECT provider FROM accounts WHERE id = ?", account) == "google") {
        const std::string code = RandomHex();
        // Each call adds a code and leaves earlier ones valid; a code goes when it is redeemed or
        // the account is revoked.
        sql.Run("INSERT INTO auth_codes VALUES (?, ?)", Digest(code), account);
        answer["serverAuthCode"] = code;
    }
    return answer;
}

// Names are told apart regardless of case, as their column is.
std::string AccountKey(const std::string& provider, std::string name) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // bytes above 127 can be as plain char. "google" and "Ann" give "google:ann", so changing the
    // case of a name does not get around its lock.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return provider + ':' + name;
}

}  // namespace

Accounts::Accounts(Context& context)
    : _database(context.database),
      _signIns(context.options.limits.signIns, context.options.clock),
      _locks(context.options.limits, context.options.clock) {
    // NOCASE on the name applies to the UNIQUE constraint and to the lookups by name alike, so
    // "Ann" and "ann" are one account within a provider, while the same name at the other provider
    // is another.
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS accounts (
            id TEXT PRIMARY KEY, provider TEXT NOT NULL, name TEXT NOT NULL COLLATE NOCASE,
            password_hash TEXT NOT NULL, UNIQUE (provider, name));
        CREATE TABLE IF NOT EXISTS access_tokens (digest TEXT PRIMARY KEY, account TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS auth_codes (digest TEXT PRIMARY KEY, account TEXT NOT NULL))");
    // The handlers keep a plain pointer to this object, so it must stay in place for as long as
    // requests can arrive.
    context.rest.Add("POST", "/accounts/sign-in", std::bind_front(&Accounts::SignIn, this));
    context.rest.AddAction("/accounts/refresh", std::bind_front(&Accounts::Refresh, this));
    context.rest.AddAction("/accounts/revoke", std::bind_front(&Accounts::Revoke, this));
}

std::optional<std::string> Accounts::FacebookAccountOf(const std::string& accessToken) const {
    return _database.Read([&](Sql& sql) {
        // The provider condition matters: a valid token of a Google account finds nothing here.
        return sql.Text(
            "SELECT id FROM access_tokens JOIN accounts ON id = account "
            "WHERE digest = ? AND provider = 'facebook'",
            Digest(accessToken));
    });
}

std::optional<std::string> Accounts::RedeemGoogleCode(const std::string& code) {
    // Deleting and reading in one statement lets a code succeed once; a second attempt with it
    // finds no row.
    return _database.Write(
        [&](Sql& sql) { return sql.Text("DELETE FROM auth_codes WHERE digest = ? RETURNING account", Digest(code)); });
}

Response Accounts::SignIn(const Request& http) {
    const Json body = http.BodyJson();
    const Fields request(body);
    const std::string provider = request.Text("provider");
    if (provider != "google" && provider != "facebook") RefuseField("provider", "google or facebook");
    const std::string name = request.Text("name", kMaxNameBytes);
    const std::string password = request.Text("password");
    // Both before the hash, which is what a guess costs.
    if (!_signIns.TryTake(http.client)) {
        throw Refusal(status::kTooManyRequests, "Too many sign-ins from this address; try again later.");
    }
    auto attempt = _locks.TryAttempt(AccountKey(provider, name));
    if (!attempt) {
        throw Refusal(status::kTooManyRequests, "Too many wrong passwords; this account is locked for a while.");
    }

    // Used for the first look and again after the insert, so both read the account by the same
    // rule.
    const auto storedHash = [&](Sql& sql) {
        return sql.Text("SELECT password_hash FROM accounts WHERE provider = ? AND name = ?", provider, name);
    };
    auto hash = _database.Read(storedHash);
    bool created = false;
    if (!hash) {
        // Hashed between the two pieces of database work, so that other threads are not kept
        // waiting for the lock.
        const std::string newHash = HashPassword(password);
        hash = _database.Write([&](Sql& sql) {
            // Someone else may have taken the name meanwhile; then their password counts.
            created = sql.Run("INSERT OR IGNORE INTO accounts VALUES (?, ?, ?, ?)", RandomHex(8), provider, name,
                              newHash) > 0;
            return storedHash(sql);
        });
    }
    // An account created just now was hashed from this very password, so the second slow hash is
    // spared.
    if (!created && !PasswordMatches(hash.value(), password)) {
        throw Refusal(status::kUnauthenticated, "The password does not match this name.");
    }
    // Reached only when the password fits; a refusal above leaves the attempt without this call.
    attempt->Matched();

    return {.body = _database.Write([&](Sql& sql) {
        const auto account =
            sql.Text("SELECT id FROM accounts WHERE provider = ? AND name = ?", provider, name).value();
        const std::string accessToken = RandomHex();
        sql.Run("INSERT INTO access_tokens VALUES (?, ?)", Digest(accessToken), account);
        return Authorize(sql, account, accessToken);
    })};
}

Json Accounts::Refresh(const Fields& request) {
    const std::string accessToken = request.Text("accessToken");
    // The same access token is answered again, with a fresh auth code for a Google account.
    return _database.Write([&](Sql& sql) { return Authorize(sql, RequireAccount(sql, accessToken), accessToken); });
}

Json Accounts::Revoke(const Fields& request) {
    const std::string accessToken = request.Text("accessToken");
    _database.Write([&](Sql& sql) {
        const std::string account = RequireAccount(sql, accessToken);
        // Revoking one token ends all tokens of the account, and its unredeemed codes with them.
        sql.Run("DELETE FROM access_tokens WHERE account = ?", account);
        sql.Run("DELETE FROM auth_codes WHERE account = ?", account);
    });
    return Json::object();
}

}  // namespace server
