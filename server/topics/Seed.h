#pragma once

#include <map>
#include <vector>

#include "server/Context.h"

namespace server {

// The sample figures of content/backend/seed.json, which keep the charts and likes of a little-used backend full.
struct SeedStory {
    int64_t id = 0;
    std::map<std::string, int64_t> opensByPeriod;  // "weekly", "monthly", "allTime"
    int64_t likes = 0;
    int64_t dislikes = 0;
};

// The periods of the charts and their days.
extern const std::map<std::string, int64_t> kDaysOfPeriod;

// No samples at all when the file is bad, which is logged.
std::vector<SeedStory> ReadSeed(const Context& context);

}  // namespace server
