/*
 * Turns a POST under /Client/ into a call of a registered handler, and its result or refusal into
 * one envelope. Call hands a login the client's address, and any other method the player whom
 * Authenticate finds for the ticket. ExecuteCloudScript is itself such a method and passes that
 * player on to a script. The maps are read without a lock from many threads, so handlers must be
 * added before requests arrive.
 */
#include "server/protocols/PlayFabApi.h"

#include "server/storage/Tickets.h"

namespace server {
namespace {

constexpr std::string_view kPrefix = "/Client/";

const char* NameOf(PlayFabError error) {
    using enum PlayFabError;
    switch (error) {
        case InvalidParams: return "InvalidParams";
        case AccountNotFound: return "AccountNotFound";
        case AccountAlreadyLinked: return "AccountAlreadyLinked";
        case LinkedAccountAlreadyClaimed: return "LinkedAccountAlreadyClaimed";
        case InvalidFacebookToken: return "InvalidFacebookToken";
        case AccountNotLinked: return "AccountNotLinked";
        case InvalidGoogleToken: return "InvalidGoogleToken";
        case NotAuthenticated: return "NotAuthenticated";
        case InvalidSessionTicket: return "InvalidSessionTicket";
        case InternalServerError: return "InternalServerError";
        case APINotFound: return "APINotFound";
        case DataLengthExceeded: return "DataLengthExceeded";
        case TooManyKeys: return "TooManyKeys";
        case LinkedIdentifierAlreadyClaimed: return "LinkedIdentifierAlreadyClaimed";
        case APIClientRequestRateLimitExceeded: return "APIClientRequestRateLimitExceeded";
    }
    // The switch has no default, so a compiler that checks switches can point out a missing
    // enumerator. This line serves only a number outside the enum.
    return "Unknown";
}

struct HttpStatus {
    int code;
    const char* name;
};

HttpStatus StatusOf(PlayFabError error) {
    using enum PlayFabError;
    switch (error) {
        case NotAuthenticated:
        case InvalidSessionTicket: return {status::kUnauthenticated, "Unauthorized"};
        case APINotFound: return {status::kNotFound, "NotFound"};
        case APIClientRequestRateLimitExceeded: return {status::kTooManyRequests, "TooManyRequests"};
        case InternalServerError: return {status::kInternal, "InternalServerError"};
        default: return {status::kBadRequest, "BadRequest"};
    }
}

// The PlayFab error decides the HTTP status that is sent: a plain refusal with 413 becomes
// DataLengthExceeded, which StatusOf turns into 400, with 1146 as the errorCode.
PlayFabError ErrorOf(const Refusal& refusal) {
    // Needs the object that was thrown, caught by reference. A copy made as a plain Refusal would
    // lose its error, and NotAuthenticated would go out as InvalidParams.
    if (const auto* own = dynamic_cast<const PlayFabRefusal*>(&refusal)) return own->Error();
    switch (refusal.Status()) {
        case status::kTooLarge: return PlayFabError::DataLengthExceeded;
        case status::kInternal: return PlayFabError::InternalServerError;
        default: return PlayFabError::InvalidParams;
    }
}

}  // namespace

PlayFabRefusal::PlayFabRefusal(PlayFabError error, const std::string& message)
    : Refusal(StatusOf(error).code, message), _error(error) {}

PlayFabApi::PlayFabApi(const Tickets& tickets) : _tickets(tickets) {
    // The bound method keeps this object's address, so a copied or moved PlayFabApi would still
    // call into the old one.
    AddMethod("ExecuteCloudScript", std::bind_front(&PlayFabApi::ExecuteCloudScript, this));
}

bool PlayFabApi::Claims(const Request& request) const {
    // Looks at the path alone, so that a GET or an unknown name is claimed too and gets
    // APINotFound in this protocol's envelope.
    return request.path.starts_with(kPrefix);
}

Response PlayFabApi::Answer(const Request& request) const {
    return {.body = {{"code", 200}, {"status", "OK"}, {"data", Call(request)}}};
}

Response PlayFabApi::Refuse(const Refusal& refusal) const {
    const PlayFabError error = ErrorOf(refusal);
    const HttpStatus http = StatusOf(error);
    return {.status = http.code,
            .body = {{"code", http.code},
                     {"status", http.name},
                     {"error", NameOf(error)},
                     {"errorCode", static_cast<int>(error)},
                     {"errorMessage", refusal.what()}}};
}

Json PlayFabApi::Call(const Request& request) const {
    const std::string name = request.path.substr(kPrefix.size());
    if (request.method != "POST" || !(_logins.contains(name) || _methods.contains(name))) {
        throw PlayFabRefusal(PlayFabError::APINotFound, "There is no such method.");
    }
    const Json body = request.BodyJson();
    // Logins skip Authenticate, as they have no ticket to show. A name in both maps would run as a
    // login.
    if (_logins.contains(name)) return _logins.at(name)(Fields(body), request.client);
    return _methods.at(name)(Authenticate(request), Fields(body));
}

std::string PlayFabApi::Authenticate(const Request& request) const {
    const std::string ticket = request.Header("x-authorization");
    // Header gives empty text for an absent header, so a missing ticket and an invalid one get
    // different error codes, though both are sent as 401.
    if (ticket.empty()) throw PlayFabRefusal(PlayFabError::NotAuthenticated, "This method needs a session ticket.");
    const auto player = _tickets.PlayerOf(ticket);
    if (!player) throw PlayFabRefusal(PlayFabError::InvalidSessionTicket, "The session ticket is not valid.");
    return *player;
}

// A script's failure travels inside a success.
Json PlayFabApi::ExecuteCloudScript(const std::string& player, const Fields& request) const {
    const std::string name = request.Text("FunctionName");
    Json answer = {{"FunctionName", name}};
    if (!_scripts.contains(name)) {
        answer["Error"] = {{"Error", "CloudScriptNotFound"}, {"Message", "No function named " + name + " was found."}};
        return answer;
    }
    try {
        // A script called without a parameter gets the fields of an empty object.
        const Json parameter = request.Has("FunctionParameter") ? request.Any("FunctionParameter") : Json::object();
        Json result = _scripts.at(name)(player, Fields(parameter));
        answer["FunctionResult"] = std::move(result);
    } catch (const Refusal& refusal) {
        // Only a Refusal becomes part of the answer, which then has an "Error" and no
        // "FunctionResult". Other exceptions pass through and fail the whole call.
        answer["Error"] = {{"Error", "JavascriptException"}, {"Message", refusal.what()}};
    }
    return answer;
}

}  // namespace server
