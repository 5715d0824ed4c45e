#pragma once

#include "server/Context.h"

namespace server {

// The cloud scripts that count who holds which achievement. Registering twice changes nothing.
class Achievements {
public:
    explicit Achievements(Context& context);

private:
    Json RegisterPlayer(const std::string& player, const Fields& parameter);
    Json RegisterAchievement(const std::string& player, const Fields& parameter);
    Json GetStats(const std::string& player, const Fields& parameter) const;

    Database& _database;
};

}  // namespace server
