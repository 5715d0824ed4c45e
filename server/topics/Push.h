#pragma once

#include "server/Context.h"

namespace server {

// Push messages. A device listens with its installation id, which only it knows, and is told its token, by which
// others address it. The newest messages wait for a device that is not listening.
class Push {
public:
    explicit Push(Context& context);

private:
    Response Listen(const Request& request);
    std::string TakeMessages(const std::string& token);
    Json SetTopic(const Fields& request);
    Json SendSessionNotification(const Fields& data);
    Json SendForOperator(const Fields& request);
    // Returns how many of the tokens are known.
    int Send(const std::vector<std::string>& tokens, const std::string& from, const Json& data);

    Context& _context;
};

}  // namespace server
