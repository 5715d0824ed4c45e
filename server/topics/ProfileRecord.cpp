/*
 * Builds a fresh record from named members, so whatever else the game sends is dropped, and level
 * and experience come from the caller rather than the publication.
 */
#include "server/topics/ProfileRecord.h"

namespace server {
namespace {

constexpr const char* kCounts[] = {"completedStoriesCount", "openedCardsCount", "totalCardsCount",
                                   "openedAchievementsCount", "totalAchievementsCount"};

// Each entry keeps only the members named, in that order, with its slot among the others.
Json Showcase(const Fields& published, const std::string& name, std::initializer_list<const char*> members) {
    // A showcase left out becomes an empty list, so readers of the record still find the member.
    if (!published.Has(name)) return Json::array();
    const Json& given = published.List(name);
    if (given.size() > ProfileRecord::kShowcaseSize) RefuseField(name, "a list of at most 3");
    Json showcase = Json::array();
    for (const Json& entry : given) {
        const Fields fields(entry);
        // Slots run from 0 to 2. `kept` refers to the entry inside `showcase`, and is filled
        // before the next emplace_back could move it.
        Json& kept = showcase.emplace_back(Json{{"slot", fields.Integer("slot", 0, ProfileRecord::kShowcaseSize - 1)}});
        for (const char* member : members) kept[member] = fields.Integer(member);
    }
    return showcase;
}

}  // namespace

Json ProfileRecord::Read(const Fields& published, int64_t level, int64_t lifetimeXp) {
    const std::string name = published.Text("username", kMostNameBytes);
    Json record = {{"name", name},
                   {"status", published.TextOrEmpty("status")},
                   {"level", level},
                   {"lifetimeXp", lifetimeXp},
                   {"avatarId", published.Integer("avatarId")},
                   {"frameId", published.Integer("frameId")}};
    // A count left out is stored as 0, so that records have the same members.
    for (const char* count : kCounts) record[count] = published.Has(count) ? published.Integer(count) : 0;
    record["recentCards"] = Showcase(published, "recentCards", {"storyId", "episodeId", "cardId"});
    record["recentAchievements"] = Showcase(published, "recentAchievements", {"achievementId"});
    return record;
}

}  // namespace server
