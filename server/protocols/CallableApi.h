#pragma once

#include <functional>
#include <map>
#include <string>

#include "server/http/Fields.h"
#include "server/storage/Tickets.h"

namespace server {

// Callable functions: POST /<project>/<region>/<name>, for any project and region. Handlers return the result.
class CallableApi : public Protocol {
public:
    using Function = std::function<Json(const Fields& data)>;

    void Add(const std::string& name, Function function) { _functions.emplace(name, std::move(function)); }

    bool Claims(const Request& request) const override;
    Response Answer(const Request& request) const override;
    Response Refuse(const Refusal& refusal) const override;

private:
    std::map<std::string, Function> _functions;
};

// The player whom a function's data names as "playerId" (or `idName`), once the "sessionTicket" beside it has shown to
// be theirs. Refuses a ticket that is unknown or has expired as unauthenticated, and one of another player as
// forbidden.
std::string CallerOf(const Fields& data, const Tickets& tickets, const char* idName = "playerId");

}  // namespace server
