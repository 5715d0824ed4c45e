/*
 * Counts story opens by day and ranks stories over a period. CountOpen adds to today's row; GetTop
 * sums the days of the period on top of the seed's samples, which are loaded in the constructor
 * and not changed afterwards.
 */
#include "server/topics/Charts.h"

#include <algorithm>

namespace server {

Charts::Charts(Context& context, const std::vector<SeedStory>& seed) : _context(context) {
    context.database.Define(R"(
        CREATE TABLE IF NOT EXISTS story_opens (
            story INTEGER NOT NULL, day INTEGER NOT NULL, opens INTEGER NOT NULL, PRIMARY KEY (story, day)))");
    for (const SeedStory& story : seed) {
        for (const auto& [period, opens] : story.opensByPeriod) _samplesByPeriod[period][story.id] = opens;
    }
    context.functions.Add("incrementNovelOpenV2", std::bind_front(&Charts::CountOpen, this));
    context.functions.Add("getTopChartsV2", std::bind_front(&Charts::GetTop, this));
}

Json Charts::CountOpen(const Fields& data) {
    const int64_t story = data.Integer("novelId");
    _context.database.Write([&](Sql& sql) {
        // The first open of a story on a day inserts its row with 1, and later ones hit the
        // (story, day) key and add 1.
        sql.Run("INSERT INTO story_opens VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET opens = opens + 1", story, Today());
    });
    return {{"success", true}};
}

Json Charts::GetTop(const Fields& data) const {
    const auto limit = static_cast<size_t>(data.Integer("limit"));
    const std::string period = data.Text("period");
    // Checked first because the at() below throws for a period that the map does not hold.
    if (!kDaysOfPeriod.contains(period)) RefuseField("period", "weekly, monthly or allTime");

    // A copy, so that adding the counted opens leaves the shared samples as they are.
    OpensByStory opens = _samplesByPeriod.contains(period) ? _samplesByPeriod.at(period) : OpensByStory();
    _context.database.Read([&](Sql& sql) {
        // The bound is exclusive, so a span of 7 days on day 20000 covers days 19994 to 20000,
        // today included.
        auto rows = sql.Query("SELECT story, sum(opens) FROM story_opens WHERE day > ? GROUP BY story",
                              Today() - kDaysOfPeriod.at(period));
        while (rows.executeStep()) opens[rows.getColumn(0).getInt64()] += rows.getColumn(1).getInt64();
    });

    std::vector<std::pair<int64_t, int64_t>> ranking(opens.begin(), opens.end());
    // Most opens first, and the lower id first among equals: stories 5 and 3 with 9 opens and 7
    // with 12 rank as 7, 3, 5.
    std::ranges::sort(ranking, {}, [](const auto& row) { return std::pair(-row.second, row.first); });
    // The smaller of the two sizes, so a limit beyond the ranking does not pad it with empty rows.
    ranking.resize(std::min(limit, ranking.size()));
    Json chart = Json::array();
    for (const auto& [story, count] : ranking) chart.push_back({{"novelId", story}, {"opens", count}});
    return chart;
}

int64_t Charts::Today() const {
    // Whole days since the clock's epoch, so the numbers can be subtracted and compared directly.
    return std::chrono::floor<std::chrono::days>(_context.options.clock()).time_since_epoch().count();
}

}  // namespace server
