// What the rows of the boards work with. The leaderboards screen holds it for them.
#pragma once

#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "screens/leagues/board/MockWeeklyEntries.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/player/PlayerLinks.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "services/social/SocialProfilesService.h"

struct RowParts {
    PlayerProfileService& profile;
    const LeaderboardLeagueVisualsConfiguration& leagueVisuals;
    device::Terms& terms;
    const novel::Navigator& navigator;
    // Whose id marks the player's own rows.
    const IPlayerAccount& account;
    // Which writes the player's own look into their rows.
    const SocialProfilesService& social;
};

// The id of the player's own rows: the account's, and before a login the one that only the made-up test rows carry.
inline QString CurrentPlayerId(const RowParts& parts) {
    const QString ownId = parts.account.PlayFabId();
    return ownId.isEmpty()
               ? MockWeeklyEntries::MockPlayerIdPrefix + QString::number(MockWeeklyEntries::MockCurrentPlayerRank)
               : ownId;
}

inline bool IsCurrentPlayer(const RowParts& parts, const LeaderboardEntryData& entry) {
    return entry.playerId == CurrentPlayerId(parts);
}
