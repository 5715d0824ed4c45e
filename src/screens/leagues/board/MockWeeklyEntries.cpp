/*
 * Builds a list of invented board rows in rank order from fixed names and looks, with random gaps
 * in experience, so two calls seldom give the same numbers.
 */
#include "screens/leagues/board/MockWeeklyEntries.h"

#include <QRandomGenerator>
#include <array>

namespace {

// The size is fixed by MaxMockPlayers: raising that without adding names would leave null pointers
// at the end.
constexpr std::array<const char*, MockWeeklyEntries::MaxMockPlayers> kNames{
    "Lunaria",     "Velvet Quill",  "Odile Marsh",  "Starling Kai", "Rosamund",      "Nightjar",
    "Ember Lowe",  "Wren Halloway", "Cassia Bloom", "Midnight Tea", "Theo Ashgrove", "Silke",
    "Amaranth",    "Juno Vale",     "Larkspur",     "Pip Okafor",   "Seraphine",     "Quietfox",
    "Maren Dusk",  "Ilse Corvin",   "Bramble",      "Noor Sahel",   "Fennel Grey",   "Opaline",
    "Rafe Tallis", "Ysolde",        "Mirabel K",    "Cobalt Heart", "Tamsin Reed",   "Oriel"};

constexpr int kFirstXp = 4850;
constexpr int kLowestXp = 50;
constexpr int kLooks = 8;

// The level falls by one every two places; past the 38th place, which no board of 30 reaches, it is 3.
int LevelOf(int index) {
    // Places 1 and 2 get level 22, and place 30, index 29, gets 22 - 14 = 8.
    return index / 2 >= 19 ? 3 : 22 - index / 2;
}

}  // namespace

QList<LeaderboardEntryData> MockWeeklyEntries::CreateMockWeeklyEntries(const QString& leagueId, int count,
                                                                       const QString& currentPlayerId) {
    QList<LeaderboardEntryData> entries;
    int xp = kFirstXp;
    for (int i = 0; i < std::min(count, MaxMockPlayers); ++i) {
        const int rank = i + 1;
        if (i > 0) {
            // The upper bound is exclusive. Place 2 therefore lands between 4441 and 4730.
            xp -= int(QRandomGenerator::global()->bounded(120, 410));
            // Once the floor is reached, all later places share 50 experience, though their ranks
            // still differ.
            if (xp <= kLowestXp) xp = kLowestXp;
        }
        entries << LeaderboardEntryData{
            .playerId = rank == MockCurrentPlayerRank ? currentPlayerId : MockPlayerIdPrefix + QString::number(rank),
            .username = kNames[i],
            .avatarId = i % kLooks,
            .frameId = i % kLooks,
            .playerLevel = LevelOf(i),
            .leagueId = leagueId,
            .xp = xp,
            .rank = rank};
    }
    return entries;
}
