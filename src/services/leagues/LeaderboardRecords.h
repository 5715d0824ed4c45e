// What the league backend answers: the player's league state, a board, a finished week's result, and the answers of an
// experience event and a test command. A key that an answer leaves out keeps the value given here.
#pragma once

#include "core/JsonRecord.h"

// A finished week as the player has not seen it yet.
struct LeaderboardResultData {
    QString resultId;
    // The week that finished.
    QString weekKey;
    // The league played, and the league of the new week.
    QString leagueId;
    QString nextLeagueId;
    int rank = 0;
    int weeklyXp = 0;
    // What a promotion place needed that week.
    int promotionXpThreshold = 0;
    int diamonds = 0;
    // The frame won; -1 for none.
    int frameId = -1;
    QString frameAlias;
    QString avatarAlias;
    bool promoted = false;
    bool demoted = false;
    bool seen = false;
    JSON_MEMBERS(resultId, weekKey, leagueId, nextLeagueId, rank, weeklyXp, promotionXpThreshold, diamonds, frameId,
                 frameAlias, avatarAlias, promoted, demoted, seen)
};

struct LeaderboardStateData {
    bool enabled = false;
    bool optOut = false;
    // The player takes part in this week's competition.
    bool eligible = false;
    // "yyyy-MM-dd", the UTC date on which the week began.
    QString weekKey;
    // ISO 8601.
    QString periodEndUtc;
    QString leagueId;
    QString groupId;
    int weeklyXp = 0;
    int lifetimeXp = 0;
    // 1 is first.
    int rank = 0;
    std::optional<LeaderboardResultData> pendingResult;
    JSON_MEMBERS(enabled, optOut, eligible, weekKey, periodEndUtc, leagueId, groupId, weeklyXp, lifetimeXp, rank,
                 pendingResult)
};

// A row of a board.
struct LeaderboardEntryData {
    QString playerId;
    QString username;
    int avatarId = 0;
    int frameId = 0;
    bool isPrivate = false;
    int playerLevel = 0;
    QString leagueId;
    // What the board ranks by: the week's league experience on a group's board.
    int xp = 0;
    int rank = 0;
    JSON_MEMBERS(playerId, username, avatarId, frameId, isPrivate, playerLevel, leagueId, xp, rank)
};

// A group's board for the week, the friends' board, or a page of the all-time board.
struct LeaderboardBoardData {
    QString weekKey;
    QString periodEndUtc;
    QString leagueId;
    QString groupId;
    int totalPlayers = 0;
    QList<LeaderboardEntryData> entries;
    // The player's own row, also where `entries` do not reach it.
    std::optional<LeaderboardEntryData> playerEntry;
    JSON_MEMBERS(weekKey, periodEndUtc, leagueId, groupId, totalPlayers, entries, playerEntry)
};

struct LeaderboardAddXpResult {
    bool success = false;
    bool skipped = false;
    int addedXp = 0;
    // Why nothing was added.
    QString reason;
    std::optional<LeaderboardStateData> state;
    JSON_MEMBERS(success, skipped, addedXp, reason, state)

    // What an event that the game does not send answers.
    static LeaderboardAddXpResult Skipped() { return {.success = true, .skipped = true}; }
};

struct LeaderboardTestCommandResult {
    bool success = false;
    QString command;
    std::optional<LeaderboardStateData> state;
    std::optional<LeaderboardResultData> result;
    JSON_MEMBERS(success, command, state, result)
};
