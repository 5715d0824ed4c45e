/*
 * Builds week results by hand from the league configuration, so that ranks and rewards follow the
 * configured ladder. TestResult gives one result for a state, TestEternalResult one for a step in
 * the highest league. Neither shows nor pays anything: the caller passes the result on as it would
 * a real one.
 */
#include "screens/leagues/results/WeekResultTests.h"

#include "screens/leagues/board/LeagueLadder.h"
#include "services/leagues/LeaderboardsConfiguration.h"

namespace {

constexpr auto kSecondHighestLeague = "eclipse";
constexpr int kPromotionXpThreshold = 1600;

using Leagues = QList<LeaderboardLeagueConfig>;

// The list must not be empty, or the index would be -1. With six leagues this is index 3; with two
// it is index 1, the last.
const LeaderboardLeagueConfig& Fourth(const Leagues& leagues) {
    return leagues[std::min<qsizetype>(3, leagues.size() - 1)];
}

// Testers may write a league's id in any case.
qsizetype IndexOf(const Leagues& leagues, const QString& id) {
    // Gives the size of the list when no league has the id, so callers compare with the size
    // before they index.
    return std::ranges::find_if(
               leagues,
               [&](const LeaderboardLeagueConfig& league) { return league.Id.compare(id, Qt::CaseInsensitive) == 0; }) -
           leagues.begin();
}

const LeaderboardLeagueConfig& RelegatedFrom(const Leagues& leagues) {
    const qsizetype index = IndexOf(leagues, kSecondHighestLeague);
    return index < leagues.size() ? leagues[index] : Fourth(leagues);
}

}  // namespace

namespace WeekResultTests {

std::optional<LeaderboardResultData> TestResult(WeekResultState state, const LeaderboardsConfiguration& configuration) {
    const Leagues& leagues = configuration.Leagues;
    if (leagues.isEmpty()) return std::nullopt;
    const bool relegated = state == WeekResultState::Relegated;
    const LeaderboardLeagueConfig& league = relegated ? RelegatedFrom(leagues) : Fourth(leagues);
    // No result id is set, so the claim and paid keys fall back on the week key. The three states
    // share it: once one of them is claimed on a device, the others close without paying.
    LeaderboardResultData result{.weekKey = "editor-test",
                                 .leagueId = league.Id,
                                 .nextLeagueId = league.Id,
                                 .promotionXpThreshold = kPromotionXpThreshold,
                                 .frameId = league.FrameId,
                                 .frameAlias = league.FrameAlias};
    switch (state) {
        case WeekResultState::Promoted:
            // The league after the fourth. On a ladder of four or fewer this is the last league,
            // the same one that the result starts from.
            result.nextLeagueId = leagues[std::min<qsizetype>(4, leagues.size() - 1)].Id;
            result.rank = 1;
            result.weeklyXp = 2760;
            result.diamonds = league.RankOneDiamonds;
            result.promoted = true;
            break;
        case WeekResultState::Held:
            // Five places below the last promotion place: a count of 7 gives rank 12.
            result.rank = configuration.PromotionCount + 5;
            result.weeklyXp = 1240;
            break;
        case WeekResultState::Relegated:
            result.nextLeagueId = LeagueLadder(configuration).Previous(league).Id;
            // Near the bottom of the group: a size of 30 gives rank 26.
            result.rank = configuration.GroupSize - 4;
            result.weeklyXp = 260;
            result.demoted = true;
            break;
    }
    return result;
}

std::optional<LeaderboardResultData> TestEternalResult(int step, const LeaderboardsConfiguration& configuration) {
    const LeaderboardLeagueConfig* eternal = WeekResults::FindHighestLeague(configuration);
    if (!eternal) return std::nullopt;
    // Diamonds and frame are left out on purpose of the steps below, as
    // WeekResults::ApplyEternalRewards fills them from the rank when the popup shows the result.
    LeaderboardResultData result{.weekKey = "editor-eternal-test",
                                 .leagueId = eternal->Id,
                                 .nextLeagueId = WeekResults::HighestLeagueId,
                                 .promotionXpThreshold = kPromotionXpThreshold};
    switch (step) {
        case 0:
            result.rank = 1;
            result.weeklyXp = 3200;
            break;
        case 1:
            // The last rank that still earns diamonds in the highest league; the next step lies
            // outside the paid places.
            result.rank = configuration.PromotionCount;
            result.weeklyXp = 1240;
            break;
        case 2:
            result.rank = configuration.PromotionCount + 5;
            result.weeklyXp = 1240;
            break;
        default: {
            const qsizetype below = IndexOf(configuration.Leagues, kSecondHighestLeague);
            result.rank = configuration.GroupSize + 1;
            // Without an "eclipse" league on the ladder the next league stays the highest one.
            result.nextLeagueId =
                below < configuration.Leagues.size() ? configuration.Leagues[below].Id : WeekResults::HighestLeagueId;
            result.demoted = true;
        }
    }
    return result;
}

}  // namespace WeekResultTests
