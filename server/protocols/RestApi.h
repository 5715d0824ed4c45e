#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/http/Fields.h"

namespace server {

// Routes with bare JSON answers; an error is {"code", "error"}. A path that ends in "*" matches by prefix.
class RestApi : public Protocol {
public:
    using Handler = std::function<Response(const Request& request)>;
    using Action = std::function<Json(const Fields& body)>;

    // Without a token the operator's routes are closed.
    explicit RestApi(std::string operatorToken) : _operatorToken(std::move(operatorToken)) {}

    // Everything under /operator/ needs the header "Authorization: Bearer <operator token>".
    void Add(std::string method, std::string path, Handler handler);
    // A POST of a JSON object.
    void AddAction(std::string path, Action action);

    bool Claims(const Request& request) const override;
    Response Answer(const Request& request) const override;
    Response Refuse(const Refusal& refusal) const override;

private:
    struct Route {
        std::string method;
        std::string path;
        Handler handler;
    };

    const Route* Find(const Request& request) const;
    void RequireOperator(const Request& request) const;

    std::string _operatorToken;
    std::vector<Route> _routes;
};

}  // namespace server
