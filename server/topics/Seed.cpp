/*
 * Reads each story's sample likes, dislikes and opens from a content file, with an empty list as
 * the fallback.
 */
#include "server/topics/Seed.h"

namespace server {
namespace {

std::vector<SeedStory> StoriesOf(const Json& seed) {
    std::vector<SeedStory> stories;
    for (const Json& story : Fields(seed).List("stories")) {
        const Fields sample(story);
        const Fields opens(sample.Object("opens"));
        SeedStory& read = stories.emplace_back(SeedStory{
            .id = sample.Integer("id"), .likes = sample.Integer("likes"), .dislikes = sample.Integer("dislikes")});
        // The period names come from kDaysOfPeriod, so a period added there is looked up in every
        // story too.
        for (const auto& [period, days] : kDaysOfPeriod) read.opensByPeriod[period] = opens.Integer(period);
    }
    return stories;
}

}  // namespace

// INT32_MAX days are over five million years, so allTime has no practical limit.
const std::map<std::string, int64_t> kDaysOfPeriod{{"weekly", 7}, {"monthly", 30}, {"allTime", INT32_MAX}};

std::vector<SeedStory> ReadSeed(const Context& context) {
    return context.ReadContent("backend/seed", StoriesOf, {});
}

}  // namespace server
