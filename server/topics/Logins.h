#pragma once

#include "server/Context.h"
#include "server/http/RateLimit.h"
#include "server/topics/Accounts.h"

namespace server {

// Players and the identities that lead to them: any number of device ids, and one account of each social kind.
// New players are limited by address.
class Logins {
public:
    Logins(Context& context, Accounts& accounts);

private:
    struct Identity {
        std::string kind;
        std::string id;
    };
    using Identify = Identity (Logins::*)(const Fields&);

    Identity Device(const Fields& request);
    Identity Facebook(const Fields& request);
    Identity Google(const Fields& request);

    Json LogIn(Identify identify, const Fields& request, const std::string& client);
    Json Link(Identify identify, const std::string& player, const Fields& request);
    Json Unlink(const std::string& kind, const std::string& player, const Fields& request);

    Context& _context;
    Accounts& _accounts;
    RateLimit _newPlayers;
};

}  // namespace server
