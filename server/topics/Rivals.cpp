/*
 * Picks out the sample players that have a league and computes what each has earned at a given
 * moment of a week. The result depends on the rival, the week and the moment alone, so repeated
 * calls agree.
 */
#include "server/topics/Rivals.h"

#include <algorithm>
#include <cmath>

#include "server/http/WallClock.h"

namespace server {
namespace {

using namespace std::chrono;

constexpr double kAtStart = 0.08;  // of the week's experience
constexpr int64_t kStep = 5;

// From 0.5 to 2, the same for an id wherever the backend runs (FNV-1a).
double PaceOf(const std::string& id) {
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : id) hash = (hash ^ uint8_t(byte)) * 1099511628211ull;
    return 0.5 + 1.5 * double(hash % 1000) / 999;
}

}  // namespace

Rivals::Rivals(const std::vector<SamplePlayer>& players) {
    for (const SamplePlayer& player : players) {
        if (!player.rival) continue;
        _rivals.push_back(
            {player.id, player.rival->league, player.rival->weeklyXp, player.rival->allTimeXp, PaceOf(player.id)});
    }
}

const Rivals::Rival* Rivals::Find(const std::string& player) const {
    const auto found = std::ranges::find(_rivals, player, &Rival::id);
    return found == _rivals.end() ? nullptr : &*found;
}

Rivals::Progress Rivals::ProgressOf(const Rival& rival, const LeagueWeek& week, LeagueWeek::Time moment) {
    const double share = kAtStart + (1 - kAtStart) * std::pow(week.Progress(moment), rival.pace);
    // Rounded down to a step until the end, then paid in full: of 503 at pace 1 and progress 0.5,
    // the share 0.54 gives 271, shown as 270.
    const int64_t xp = moment >= week.end ? rival.weeklyXp : int64_t(double(rival.weeklyXp) * share) / kStep * kStep;
    // The moment at which the share first reached this experience.
    const double reached = rival.weeklyXp <= 0 ? 0 : (double(xp) / double(rival.weeklyXp) - kAtStart) / (1 - kAtStart);
    // Undoes the share formula. Rounding can put the experience below the starting share, and the
    // clamp keeps a negative base out of the power.
    const double progress = std::pow(std::clamp(reached, 0.0, 1.0), 1 / rival.pace);
    const auto length = duration_cast<milliseconds>(week.end - week.start);
    return {xp, UnixMillis(week.start) + int64_t(progress * double(length.count()))};
}

}  // namespace server
