#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"

namespace server {

// The level table and the reward amounts, read from the same profile configuration as the game reads.
class ExperienceRules {
public:
    // Only the first level, and nothing earns experience: what the game's own defaults give.
    ExperienceRules() : _leavingXp{0} {}
    // Throws a Refusal when the configuration is not usable.
    explicit ExperienceRules(const Json& configuration);

    int LevelOf(int64_t lifetimeXp) const;
    // Nothing for an event type that earns no experience.
    std::optional<int64_t> RewardFor(const std::string& eventType) const;

private:
    std::vector<int64_t> _leavingXp;  // by level - 1; 0 for a level that no range covers
    std::map<std::string, int64_t> _rewards;
};

}  // namespace server
