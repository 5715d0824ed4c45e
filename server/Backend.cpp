/*
 * Builds the backend from one shared Context, the topics and an HTTP server, and sorts a database
 * failure at start into an error that the caller can tell apart. Members are built in the order of
 * their declaration, so whatever a topic takes must stand above it. The server starts last of all
 * and is destroyed first, so that its handlers only ever meet finished parts.
 */
#include "server/Backend.h"

#include <sqlite3.h>

#include "server/Context.h"
#include "server/http/HttpServer.h"
#include "server/topics/Accounts.h"
#include "server/topics/Achievements.h"
#include "server/topics/Analytics.h"
#include "server/topics/Charts.h"
#include "server/topics/Comments.h"
#include "server/topics/Experience.h"
#include "server/topics/Leagues.h"
#include "server/topics/Likes.h"
#include "server/topics/LogUploads.h"
#include "server/topics/Logins.h"
#include "server/topics/PublicProfiles.h"
#include "server/topics/Push.h"
#include "server/topics/Referrals.h"
#include "server/topics/RemoteConfig.h"
#include "server/topics/SamplePlayers.h"
#include "server/topics/Seed.h"
#include "server/topics/SocialGraph.h"
#include "server/topics/SpecialBonus.h"
#include "server/topics/UserData.h"

namespace server {

// A new topic is one more member here.
struct Backend::Parts {
    explicit Parts(BackendOptions options) : context(std::move(options)) {
        // Its Date header is the game's time source, and its answer tells that the backend can be reached.
        context.rest.Add("GET", "/", [](const Request&) { return Response{.body = {{"service", "vantorel"}}}; });
        // The plain routes come again at the end, where they word the answer to an unknown path.
        const std::vector<const Protocol*> protocols{&context.playFab, &context.rest, &context.functions,
                                                     &context.rest};
        // Members are initialised before this body runs, so the topics are built by now. Started
        // any earlier, the server's threads could read protocols that are still being filled.
        http.emplace(context.options, protocols, context.changes);
    }

    // Must stay first: the members below are built from it, and the server uses its protocols and
    // change signal until it stops.
    Context context;
    const std::vector<SeedStory> seed = ReadSeed(context);
    const std::vector<SamplePlayer> samplePlayers = ReadSamplePlayers(context);
    Accounts accounts{context};
    Logins logins{context, accounts};
    UserData userData{context};
    Achievements achievements{context};
    Charts charts{context, seed};
    RemoteConfig remoteConfig{context};
    Experience experience{context, remoteConfig};
    Leagues leagues{context, remoteConfig, experience, samplePlayers};
    PublicProfiles publicProfiles{context, experience, samplePlayers, leagues};
    SocialGraph socialGraph{context, samplePlayers, leagues};
    Comments comments{context, samplePlayers};
    Likes likes{context, seed};
    Push push{context};
    Referrals referrals{context};
    Analytics analytics{context};
    SpecialBonus specialBonus{context};
    LogUploads logUploads{context};
    std::optional<HttpServer> http;  // last, so that it stops before the topics go
};

Backend::Backend(BackendOptions options) {
    // Copied out before the options are moved away, for the message and the look at the file
    // below.
    const std::string database = options.database.string();
    try {
        _parts = std::make_unique<Parts>(std::move(options));
    } catch (const SQLite::Exception& error) {
        // Only SQLite's errors are sorted here. Others, such as a port that cannot be bound, pass
        // through as they are.
        const std::string message = database + ": " + error.what();
        const int code = error.getErrorCode();
        std::error_code ignored;  // a link that leads nowhere is there too
        const bool isThere = std::filesystem::exists(std::filesystem::symlink_status(database, ignored));
        // SQLITE_CANTOPEN alone does not tell the cases apart: with a folder at the path this is
        // true, while a path inside a missing folder leaves it false and ends as a plain
        // runtime_error.
        const bool cannotOpen = code == SQLITE_CANTOPEN && isThere;
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || cannotOpen) throw DamagedDatabase(message);
        if (IsUnwritable(code)) throw UnwritableDatabase(message);
        throw std::runtime_error(message);
    }
}

// Defaulted here, where Parts is complete, as unique_ptr needs in order to delete it.
Backend::~Backend() = default;

int Backend::Port() const {
    return _parts->http->Port();
}

std::string Backend::Url() const {
    const std::string& host = _parts->context.options.host;
    const bool isIpv6 = host.find(':') != std::string::npos;
    return "http://" + (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(Port());
}

}  // namespace server
