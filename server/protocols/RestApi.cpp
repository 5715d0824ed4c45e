/*
 * Runs the handler of the first route whose method and path fit a request. Claims and Answer share
 * that search, but Answer can also get a request that no route fits, and refuses it with 404.
 */
#include "server/protocols/RestApi.h"

#include "server/storage/Secrets.h"

namespace server {
namespace {

bool Matches(std::string_view pattern, std::string_view path) {
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

}  // namespace

void RestApi::Add(std::string method, std::string path, Handler handler) {
    _routes.push_back({std::move(method), std::move(path), std::move(handler)});
}

void RestApi::AddAction(std::string path, Action action) {
    Add("POST", std::move(path), [action = std::move(action)](const Request& request) {
        const Json body = request.BodyJson();
        return Response{.body = action(Fields(body))};
    });
}

bool RestApi::Claims(const Request& request) const {
    return Find(request) != nullptr;
}

Response RestApi::Answer(const Request& request) const {
    // Comes before the search, so without the token an unknown operator route gives 401 like a
    // real one.
    if (request.path.starts_with("/operator/")) RequireOperator(request);
    const Route* route = Find(request);
    if (!route) throw Refusal(status::kNotFound, "There is no such route.");
    return route->handler(request);
}

Response RestApi::Refuse(const Refusal& refusal) const {
    return {.status = refusal.Status(), .body = {{"code", refusal.Status()}, {"error", refusal.what()}}};
}

const RestApi::Route* RestApi::Find(const Request& request) const {
    for (const Route& route : _routes) {
        // Routes are tried in the order they were added, so an exact path must be added before a
        // "*" that covers it.
        if (route.method == request.method && Matches(route.path, request.path)) return &route;
    }
    return nullptr;
}

void RestApi::RequireOperator(const Request& request) const {
    // The test for an empty token must stay: without it, a bare "Bearer " would equal the expected
    // text.
    if (_operatorToken.empty() || !SameSecret(request.Header("authorization"), "Bearer " + _operatorToken)) {
        throw Refusal(status::kUnauthenticated, "This route needs the operator token.");
    }
}

}  // namespace server
