#pragma once

#include "server/Context.h"
#include "server/topics/ExperienceRules.h"
#include "server/topics/RemoteConfig.h"

namespace server {

// Each player's lifetime experience. An event id counts once and earns at most its type's configured amount.
// A duplicate or refused grant is still answered as a success with the totals, since the game repeats a failed
// grant for ever and holds back those behind it.
class Experience {
public:
    struct Standing {
        int64_t lifetimeXp = 0;
        int level = 1;
    };

    Experience(Context& context, const RemoteConfig& remoteConfig);

    // The player's experience and the level it gives by the rules of now; nothing for a player who has never been
    // synchronised. A piece of work of its own, so never inside another.
    std::optional<Standing> StandingOf(const std::string& player) const;

private:
    Json Get(const Fields& data);
    Json Grant(const Fields& data);
    ExperienceRules CurrentRules() const;

    Context& _context;
    const RemoteConfig& _remoteConfig;
    std::string _remoteKey;
    ExperienceRules _builtInRules;
};

}  // namespace server
