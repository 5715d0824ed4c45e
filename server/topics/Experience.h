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
    Experience(Context& context, const RemoteConfig& remoteConfig);

private:
    Json Get(const Fields& data);
    Json Grant(const Fields& data);
    std::string Authenticate(const Fields& data) const;
    ExperienceRules CurrentRules() const;

    Context& _context;
    const RemoteConfig& _remoteConfig;
    std::string _remoteKey;
    ExperienceRules _builtInRules;
};

}  // namespace server
