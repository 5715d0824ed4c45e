#pragma once

#include <optional>
#include <string>

#include "server/storage/Database.h"

namespace server {

// Session tickets: random, stored only as digests, and valid across restarts.
class Tickets {
public:
    explicit Tickets(Database& database);

    std::string Issue(Sql& sql, const std::string& player) const;
    std::optional<std::string> PlayerOf(const std::string& ticket) const;

private:
    Database& _database;
};

}  // namespace server
