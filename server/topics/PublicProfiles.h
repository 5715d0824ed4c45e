#pragma once

#include "server/Context.h"
#include "server/topics/Experience.h"
#include "server/topics/Leagues.h"
#include "server/topics/SamplePlayers.h"

namespace server {

// The players' public profiles and who follows whom. A player publishes a profile from level 3 on, by the backend's
// own count of their experience, which also gives the level and experience that the profile shows; the rest is what
// the game sends. Another player sees a private profile only as a row of a list shows a player: name, level, avatar
// and frame. Its owner sees all of it. Anyone sees the player's league and this week's league experience. The sample
// players of content/backend/players.json are there from the start.
class PublicProfiles {
public:
    static constexpr int kMinLevel = 3;

    PublicProfiles(Context& context, const Experience& experience, const std::vector<SamplePlayer>& samplePlayers,
                   Leagues& leagues);

private:
    Json Ensure(const Fields& data);
    Json Get(const Fields& data) const;

    Context& _context;
    const Experience& _experience;
    Leagues& _leagues;
};

}  // namespace server
