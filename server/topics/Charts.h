#pragma once

#include "server/Context.h"
#include "server/topics/Seed.h"

namespace server {

// Top charts of stories by opens. The sample figures of the seed file are added to the counted ones and never age,
// so the charts of a little-used backend stay full.
class Charts {
public:
    Charts(Context& context, const std::vector<SeedStory>& seed);

private:
    using OpensByStory = std::map<int64_t, int64_t>;

    Json CountOpen(const Fields& data);
    Json GetTop(const Fields& data) const;
    int64_t Today() const;

    Context& _context;
    std::map<std::string, OpensByStory> _samplesByPeriod;
};

}  // namespace server
