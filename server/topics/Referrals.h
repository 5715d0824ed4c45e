#pragma once

#include "server/Context.h"

namespace server {

// The referral programme's cloud scripts. A player's code is their player id; redeeming another's code counts one
// referral for its owner, and a referral count that reaches a milestone adds the milestone's diamonds to the owner's
// pending bonus. The game deletes the bonus it was last told of once it has credited it.
class Referrals {
public:
    struct Milestone {
        int64_t referrals = 0;
        int64_t diamonds = 0;
    };

    explicit Referrals(Context& context);

private:
    Json GetData(const std::string& player, const Fields& parameter);
    Json Redeem(const std::string& player, const Fields& parameter);
    Json DeleteReported(const std::string& player, const Fields& parameter);

    Database& _database;
    const std::vector<Milestone> _milestones;
};

}  // namespace server
