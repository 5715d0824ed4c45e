#pragma once

#include "server/Context.h"

namespace server {

// A bonus of diamonds and keys that the operator grants a player, which the game asks for at its start and deletes
// once the player has claimed it. The delete takes away only what the player was last shown, so that a grant made
// between the two is offered at the next start.
class SpecialBonus {
public:
    explicit SpecialBonus(Context& context);

private:
    Json Get(const std::string& player, const Fields& parameter);
    Json Delete(const std::string& player, const Fields& parameter);
    Json Grant(const Fields& request);

    Database& _database;
};

}  // namespace server
