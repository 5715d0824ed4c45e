#pragma once

#include "server/Context.h"
#include "server/topics/Leagues.h"
#include "server/topics/SamplePlayers.h"

namespace server {

// Who follows whom, as lists and as changes, and the blocks and reports of players. A player follows anyone with a
// public profile, private ones too, but never themselves. A block ends the follows between the two both ways, keeps
// them out of each other's lists and follows, and makes the blocker look gone to the one blocked; it stays until the
// data is cleared, for there is no unblock. A report keeps its reason for the operator, one a reporter and target.
// A sample player who follows back does so at once, unless a block stands between them.
class SocialGraph {
public:
    static constexpr size_t kLeastReasonLength = 10;
    static constexpr size_t kMostReasonBytes = 1000;

    SocialGraph(Context& context, const std::vector<SamplePlayer>& samplePlayers, Leagues& leagues);

private:
    Json Followers(const Fields& data) const;
    Json Following(const Fields& data) const;
    Json SetFollowing(const Fields& data);
    Json Block(const Fields& data);
    Json Report(const Fields& data);

    Context& _context;
    Leagues& _leagues;
    std::vector<std::string> _followingBack;
};

}  // namespace server
