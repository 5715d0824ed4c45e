#pragma once

#include "server/Context.h"
#include "server/topics/Seed.h"

namespace server {

// The realtime database, which holds the stories' like and dislike counters and nothing else: every other path
// reads as null and cannot be written. Counters start from the seed file and never go below 0.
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
