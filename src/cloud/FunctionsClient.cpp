/*
 * Posts a payload under "data" and hands back what the answer holds under "result". Call adds to
 * Send a single repeat for an expired session, after the ticket has been renewed.
 */
#include "cloud/FunctionsClient.h"

#include <nlohmann/json.hpp>

#include "cloud/PlayFabClient.h"
#include "cloud/Wire.h"

namespace cloud {

using namespace wire;

namespace {

// Replaces wrapped integers in place at any depth: a map of this type with the value "42" becomes
// 42. A text that does not parse leaves its map as it is.
void UnwrapIntegers(Json& value) {
    if (Member(value, "@type") == "type.googleapis.com/google.protobuf.Int64Value") {
        if (const auto number = ParseInt64(TextOf(Member(value, "value")))) value = *number;
    } else if (value.is_structured()) {
        for (Json& child : value) UnwrapIntegers(child);
    }
}

}  // namespace

Task<Result<Json>> FunctionsClient::Call(QString name, Json payload) {
    auto answer = co_await Send(name, payload);
    if (answer || answer.GetError().name != "UNAUTHENTICATED" || !payload.is_object()) co_return answer;
    const QString ticket = TextOf(Member(payload, "sessionTicket"));
    // The comments' writes name the player "userId".
    const QString player = TextOf(Member(payload, payload.contains("playerId") ? "playerId" : "userId"));
    // Only the ticket that this client holds, of the player it names: someone else's, or one made up, stays refused.
    if (ticket.isEmpty() || ticket != _playFab.SessionTicket() || player != _playFab.PlayFabId()) co_return answer;
    // The player is compared again because another may have logged in during the wait, and this
    // payload must not go out with their ticket.
    if (!co_await _playFab.RenewSession(ticket) || player != _playFab.PlayFabId()) co_return answer;
    payload["sessionTicket"] = _playFab.SessionTicket().toStdString();
    co_return co_await Send(name, payload);
}

Task<Result<Json>> FunctionsClient::Send(const QString& name, const Json& payload) {
    const QUrl url = Address(_settings.addresses.functions, "/" + name);
    const auto answer = ReadAnswer(co_await _transport.Send(JsonRequest(url, {{"data", payload}})));
    if (!answer) co_return answer;
    // A result that is null passes; only a missing one is an error.
    if (!answer->contains("result")) co_return Unreadable("holds no result");
    Json result = answer->at("result");
    UnwrapIntegers(result);
    co_return result;
}

}  // namespace cloud
