#pragma once

#include "server/Context.h"

namespace server {

// Each player's private texts by key, the cloud save among them, within the limits of one value's length, of all the
// player's keys and values together, and of the number of keys.
class UserData {
public:
    explicit UserData(Context& context);

private:
    Json Get(const std::string& player, const Fields& request) const;
    Json Update(const std::string& player, const Fields& request);

    Context& _context;
};

}  // namespace server
