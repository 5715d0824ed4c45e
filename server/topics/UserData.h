#pragma once

#include "server/Context.h"

namespace server {

// Each player's private texts by key, the cloud save among them.
class UserData {
public:
    explicit UserData(Context& context);

private:
    Json Get(const std::string& player, const Fields& request) const;
    Json Update(const std::string& player, const Fields& request);

    Context& _context;
};

}  // namespace server
