/*
 * Runs the function that a path's last part names on the body's "data" object and wraps what it
 * returns as "result". Failures leave as a Refusal, which Refuse puts into an "error" object.
 * CallerOf gives functions the player's id once ticket and data agree on it.
 */
#include "server/protocols/CallableApi.h"

#include <algorithm>

namespace server {

bool CallableApi::Claims(const Request& request) const {
    return request.method == "POST" && std::ranges::count(request.path, '/') == 3;
}

Response CallableApi::Answer(const Request& request) const {
    // In "/demo/west/getScore" the last slash is at 10, so the name starts at 11; project and
    // region play no part.
    const auto function = _functions.find(request.path.substr(request.path.rfind('/') + 1));
    if (function == _functions.end()) throw Refusal(status::kNotFound, "There is no such function.");
    const Json body = request.BodyJson();
    return {.body = {{"result", function->second(Fields(Fields(body).Object("data")))}}};
}

Response CallableApi::Refuse(const Refusal& refusal) const {
    const auto answer = [&](int code, const char* name) {
        return Response{.status = code, .body = {{"error", {{"status", name}, {"message", refusal.what()}}}}};
    };
    switch (refusal.Status()) {
        case status::kUnauthenticated: return answer(status::kUnauthenticated, "UNAUTHENTICATED");
        case status::kForbidden: return answer(status::kForbidden, "PERMISSION_DENIED");
        case status::kNotFound: return answer(status::kNotFound, "NOT_FOUND");
        case status::kInternal: return answer(status::kInternal, "INTERNAL");
        // Statuses without a case, such as 413 for an object with too many members, go out as 400.
        default: return answer(status::kBadRequest, "INVALID_ARGUMENT");
    }
}

std::string CallerOf(const Fields& data, const Tickets& tickets, const char* idName) {
    const auto player = tickets.PlayerOf(data.TextOrEmpty("sessionTicket"));
    if (!player) throw Refusal(status::kUnauthenticated, "The session ticket is not valid.");
    if (*player != data.Text(idName)) throw Refusal(status::kForbidden, "The ticket belongs to another player.");
    return *player;
}

}  // namespace server
