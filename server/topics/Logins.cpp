/*
 * Turns a proof of identity into a pair of kind and id, and finds, creates or relinks the player
 * that the pair belongs to. The constructor binds one resolver, `Device`, `Facebook` or `Google`,
 * into the shared `LogIn` and `Link`, so a new provider needs a resolver and its bindings.
 * Resolvers run before those two touch the identities, so a refused token leaves the table as it
 * was. The primary key gives an identity one owner at most, while a player may own several.
 */
#include "server/topics/Logins.h"

#include <algorithm>

#include "server/storage/Secrets.h"

namespace server {
namespace {

constexpr const char* kDeviceKind = "device";

// Must run in the same Write as the insert of the player's first identity, or a failure between
// them could leave a player whom no login reaches. A repeated id breaks the primary key and fails,
// so two logins never share a player by chance.
std::string CreatePlayer(Sql& sql) {
    std::string player = RandomHex(8);
    std::ranges::transform(player, player.begin(), [](unsigned char digit) { return std::toupper(digit); });
    sql.Run("INSERT INTO players VALUES (?)", player);
    return player;
}

std::optional<std::string> OwnerOf(Sql& sql, const std::string& kind, const std::string& id) {
    return sql.Text("SELECT player FROM identities WHERE kind = ? AND id = ?", kind, id);
}

}  // namespace

Logins::Logins(Context& context, Accounts& accounts)
    : _context(context), _accounts(accounts), _newPlayers(context.options.limits.newPlayers, context.options.clock) {
    context.database.Define(R"(
        CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY);
        CREATE TABLE IF NOT EXISTS identities (
            kind TEXT NOT NULL, id TEXT NOT NULL, player TEXT NOT NULL, PRIMARY KEY (kind, id));
        CREATE INDEX IF NOT EXISTS identities_of_player ON identities (player, kind))");
    PlayFabApi& api = context.playFab;
    api.AddLogin("LoginWithCustomID", std::bind_front(&Logins::LogIn, this, &Logins::Device));
    api.AddLogin("LoginWithFacebook", std::bind_front(&Logins::LogIn, this, &Logins::Facebook));
    api.AddLogin("LoginWithGoogleAccount", std::bind_front(&Logins::LogIn, this, &Logins::Google));
    api.AddMethod("LinkCustomID", std::bind_front(&Logins::Link, this, &Logins::Device));
    api.AddMethod("LinkFacebookAccount", std::bind_front(&Logins::Link, this, &Logins::Facebook));
    api.AddMethod("LinkGoogleAccount", std::bind_front(&Logins::Link, this, &Logins::Google));
    api.AddMethod("UnlinkFacebookAccount", std::bind_front(&Logins::Unlink, this, "facebook"));
    api.AddMethod("UnlinkGoogleAccount", std::bind_front(&Logins::Unlink, this, "google"));
    api.AddMethod("UnlinkApple", std::bind_front(&Logins::Unlink, this, "apple"));
}

// A device id logs its player in, so it is kept like any other secret.
Logins::Identity Logins::Device(const Fields& request) {
    // Lookups compare digests, so a change in how they are made would cut the known devices off
    // from their players.
    return {kDeviceKind, Digest(request.Text("CustomId"))};
}

Logins::Identity Logins::Facebook(const Fields& request) {
    const auto account = _accounts.FacebookAccountOf(request.Text("AccessToken"));
    if (!account) throw PlayFabRefusal(PlayFabError::InvalidFacebookToken, "The Facebook token is not valid.");
    return {"facebook", *account};
}

Logins::Identity Logins::Google(const Fields& request) {
    const auto account = _accounts.RedeemGoogleCode(request.Text("ServerAuthCode"));
    if (!account) throw PlayFabRefusal(PlayFabError::InvalidGoogleToken, "The Google auth code is not valid.");
    return {"google", *account};
}

Json Logins::LogIn(Identify identify, const Fields& request, const std::string& client) {
    const bool mayCreate = request.Flag("CreateAccount");
    const Identity identity = (this->*identify)(request);
    // This early look decides only whether the login has to pass the limit on new players. Known
    // players, and logins that may not create one, take nothing from that limit.
    const bool isKnown =
        _context.database.Read([&](Sql& sql) { return OwnerOf(sql, identity.kind, identity.id).has_value(); });
    if (mayCreate && !isKnown && !_newPlayers.TryTake(client)) {
        throw PlayFabRefusal(PlayFabError::APIClientRequestRateLimitExceeded,
                             "Too many new players from this address; try again later.");
    }
    return _context.database.Write([&](Sql& sql) -> Json {
        // Looked up again, because another login with the same identity may have created the
        // player since the first look.
        auto player = OwnerOf(sql, identity.kind, identity.id);
        const bool isNew = !player;
        if (isNew) {
            if (!mayCreate) throw PlayFabRefusal(PlayFabError::AccountNotFound, "User not found");
            player = CreatePlayer(sql);
            sql.Run("INSERT INTO identities VALUES (?, ?, ?)", identity.kind, identity.id, *player);
        }
        return {
            {"PlayFabId", *player}, {"SessionTicket", _context.tickets.Issue(sql, *player)}, {"NewlyCreated", isNew}};
    });
}

Json Logins::Link(Identify identify, const std::string& player, const Fields& request) {
    const bool force = request.Flag("ForceLink");
    const Identity identity = (this->*identify)(request);
    const bool isDevice = identity.kind == kDeviceKind;
    _context.database.Write([&](Sql& sql) {
        const auto owner = OwnerOf(sql, identity.kind, identity.id);
        // A forced link passes this check, and the REPLACE below then moves the identity, so the
        // former owner can no longer log in with it.
        if (owner && *owner != player && !force) {
            throw PlayFabRefusal(
                isDevice ? PlayFabError::LinkedIdentifierAlreadyClaimed : PlayFabError::LinkedAccountAlreadyClaimed,
                "This identity is already linked to another player.");
        }
        // "ForceLink" does not lift this rule: a player who holds an account of a social kind
        // cannot link a second one, and linking the same one again is refused too. Devices are
        // exempt.
        if (!isDevice && sql.Text("SELECT id FROM identities WHERE player = ? AND kind = ?", player, identity.kind)) {
            throw PlayFabRefusal(PlayFabError::AccountAlreadyLinked, "The player already has such an account linked.");
        }
        sql.Run("INSERT OR REPLACE INTO identities VALUES (?, ?, ?)", identity.kind, identity.id, player);
    });
    return Json::object();
}

Json Logins::Unlink(const std::string& kind, const std::string& player, const Fields&) {
    // Deletes by kind, so the request need not name the account. The count of removed rows tells
    // whether there was a link. The player's own row stays, even if this was the last identity.
    const int removed = _context.database.Write(
        [&](Sql& sql) { return sql.Run("DELETE FROM identities WHERE player = ? AND kind = ?", player, kind); });
    if (removed == 0) throw PlayFabRefusal(PlayFabError::AccountNotLinked, "The player has no such account linked.");
    return Json::object();
}

}  // namespace server
