// The own profile's league block: its progress line, and what it asks and draws as the profile shows it.

#include "../../services/ServicesTest.h"
#include "screens/profile/own/PlayerProfileLeagueView.h"

namespace {

constexpr auto kReset = "resets in 2d 5h";

LeaderboardBoardData Board(const QList<std::pair<int, int>>& placesAndXp) {
    LeaderboardBoardData board;
    for (const auto& [rank, xp] : placesAndXp) board.entries << LeaderboardEntryData{.xp = xp, .rank = rank};
    return board;
}

LeaderboardLeagueConfig League(const QString& id) {
    return {.Id = id, .DisplayName = id};
}

}  // namespace

TEST(ProfileLeagueProgress, TellsWhatIsMissingForThePlacesThatMoveUpOrElseTheWeeksExperience) {
    const LeaderboardsConfiguration ladder;
    // A custom ladder whose last league is not the top league by name.
    LeaderboardsConfiguration shortLadder;
    shortLadder.Leagues = {League("eternal"), League("twilight")};
    const LeaderboardBoardData group = Board({{1, 400}, {6, 160}, {7, 154}, {8, 130}, {9, 120}, {30, 80}, {31, 60}});
    const struct {
        const char* about;
        const LeaderboardsConfiguration& configuration;
        const char* leagueId;
        int weeklyXp;
        int rank;
        std::optional<LeaderboardBoardData> board;
        QString expected;
    } cases[] = {
        {"below the line", ladder, "moonstone", 120, 9, group, "35 XP → #7 · resets in 2d 5h"},
        {"on the line", ladder, "moonstone", 154, 7, group, "154 XP · resets in 2d 5h"},
        {"above the line", ladder, "sapphire", 400, 1, group, "400 XP · resets in 2d 5h"},
        {"level with the line", ladder, "moonstone", 154, 8, group, "1 XP → #7 · resets in 2d 5h"},
        // The board ranks by more than experience; a place behind on the board with more experience needs none.
        {"ahead in experience", ladder, "moonstone", 200, 8, group, "200 XP · resets in 2d 5h"},
        {"in the top league", ladder, "eternal", 60, 31, group, "21 XP → #30 · resets in 2d 5h"},
        {"top league by its name", shortLadder, "Eternal", 60, 31, group, "21 XP → #30 · resets in 2d 5h"},
        {"last league of the ladder", shortLadder, "twilight", 60, 31, group, "21 XP → #30 · resets in 2d 5h"},
        {"without a board", ladder, "moonstone", 120, 9, std::nullopt, "120 XP · resets in 2d 5h"},
        {"a group smaller than the line", ladder, "moonstone", 20, 5, Board({{1, 90}, {5, 20}}),
         "20 XP · resets in 2d 5h"},
        {"no place yet", ladder, "moonstone", 0, 0, group, "0 XP · resets in 2d 5h"},
    };
    for (const auto& test : cases) {
        LeaderboardStateData state{.weeklyXp = test.weeklyXp, .rank = test.rank};
        EXPECT_EQ(PlayerProfileLeagueView::BuildProgressText(test.configuration, League(test.leagueId), state,
                                                             test.board ? &*test.board : nullptr, test.rank, kReset),
                  test.expected)
            << test.about;
    }
}
