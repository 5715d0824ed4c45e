/*
 * Checks the generated weekly board: its size for a requested count, then the rows of fifty fresh
 * boards of thirty.
 */
#include "screens/leagues/board/MockWeeklyEntries.h"

#include <QSet>

#include "support/Testing.h"

using MockWeeklyEntries::CreateMockWeeklyEntries;

TEST(MockWeeklyEntriesTest, NoCountGivesNoRowsAndAnyOtherAtMostThirty) {
    for (const auto& [count, rows] : {std::pair{-3, 0}, {0, 0}, {1, 1}, {21, 21}, {30, 30}, {31, 30}}) {
        EXPECT_EQ(CreateMockWeeklyEntries("twilight", count, "OWN").size(), rows) << count;
    }
}

// The experience is drawn anew each time: thirty places fall far enough to reach the floor on almost every board.
TEST(MockWeeklyEntriesTest, PlacesFallByTheirStepsToAFloorOfFiftyWithThePlayerTwelfth) {
    for (int board = 0; board < 50; ++board) {
        const QList<LeaderboardEntryData> entries = CreateMockWeeklyEntries("twilight", 30, "OWN");
        QSet<QString> names;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const LeaderboardEntryData& entry = entries[i];
            SCOPED_TRACE(entry.rank);
            EXPECT_EQ(entry.rank, i + 1);
            EXPECT_EQ(entry.playerId, i == 11 ? "OWN" : "mock_" + QString::number(i + 1));
            // Integer division gives two neighbouring places one level: places 1 and 2 have 22,
            // place 30 has 22 - 14 = 8.
            EXPECT_EQ(entry.playerLevel, 22 - i / 2);
            EXPECT_EQ(entry.avatarId, i % 8);
            EXPECT_EQ(entry.frameId, i % 8);
            EXPECT_EQ(entry.leagueId, "twilight");
            names << entry.username;
            if (i == 0) {
                EXPECT_EQ(entry.xp, 4850);
                continue;
            }
            const int before = entries[i - 1].xp;
            if (entry.xp == 50) {
                // A row at the floor hides its real step, so only the reach can be checked: from
                // 459 the largest step of 409 lands on 50, from 460 it would stop at 51. A row
                // after one already at 50 passes as well.
                EXPECT_LE(before - 409, 50) << "no step reaches that far";
            } else {
                EXPECT_GT(entry.xp, 50);
                EXPECT_GE(before - entry.xp, 120);
                EXPECT_LE(before - entry.xp, 409);
            }
        }
        // A repeated name would leave the set smaller than 30.
        EXPECT_EQ(names.size(), 30);
        EXPECT_FALSE(names.contains(QString()));
    }
}
