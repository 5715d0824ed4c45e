#pragma once

#include "server/Context.h"
#include "server/topics/Seed.h"

namespace server {

// The realtime database, which holds the stories' like and dislike counters and nothing else: every other path
// reads as null and cannot be written, and a counter that nobody has touched reads as 0. Counters start from the seed
// file. Only a signed-in player writes one, with the session ticket as "auth", and each player counts once on each:
// a write that would raise the counter marks the player, one that would lower it takes the player's mark away, and
// the counter moves only when the mark changes. A like takes away the same player's dislike of the story, and a
// dislike of a story the player likes changes nothing. A listener hears the present value first.
class Likes {
public:
    Likes(Context& context, const std::vector<SeedStory>& seed);

private:
    Response Get(const Request& request) const;
    Response Put(const Request& request);
    Json Read(const std::string& path) const;

    Context& _context;
};

}  // namespace server
