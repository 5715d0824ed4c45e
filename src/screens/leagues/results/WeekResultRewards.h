// How the week's results read a finished week: promoted, held or relegated, what the place pays, and which frame and
// avatar of the profile it awards. The backend sends each result's rewards, but the highest league pays by the
// configuration, whatever the backend sent.
#pragma once

#include "core/Enum.h"
#include "services/leagues/LeaderboardRecords.h"

struct LeaderboardLeagueConfig;
struct LeaderboardsConfiguration;
class PlayerProfileService;
struct PlayerIcon;
struct PlayerProfileConfiguration;

enum class WeekResultState { Promoted, Held, Relegated };
NAMED_ENUM(WeekResultState, Promoted, Held, Relegated)

namespace WeekResults {

// The device preference, 1 once the rewards of that result were paid and saved on this device.
QString ClaimKey(const LeaderboardResultData& result);
// The global variable that goes into the global save together with the rewards, 1 once they are paid: the preference
// is written after that save, so a kill between the two leaves only this one.
QString PaidKey(const LeaderboardResultData& result);

// The highest league, whose places keep it unless they are relegated; the case of the id aside.
inline constexpr auto HighestLeagueId = "eternal";
bool IsHighestLeague(const QString& leagueId);
// Null when the configuration has no such league.
const LeaderboardLeagueConfig* FindHighestLeague(const LeaderboardsConfiguration& configuration);
WeekResultState GetState(const LeaderboardResultData& result);
// As reported: a place in the highest league that is not relegated holds it.
WeekResultState GetEffectiveState(const LeaderboardResultData& result);

// In the highest league the first place earns its diamonds and frame, the other promotion places their diamonds, and
// every other place nothing. Other leagues keep what the backend sent.
void ApplyEternalRewards(LeaderboardResultData& result, const LeaderboardsConfiguration& configuration);
// A promotion place's own rewards, which the rewards panel shows.
bool HasPlacementRewards(const LeaderboardResultData& result);
// Anything at all to pay on closing.
bool HasRewards(const LeaderboardResultData& result);

// The frame of the profile that the result names, by id and else by alias; null when it names none the profile knows.
const PlayerIcon* RewardFrame(const LeaderboardResultData& result, const PlayerProfileConfiguration& profile);
// The frame that the first place wins and the player does not own yet; null for any other. Only a frame that the
// profile knows counts: a result that names none shows none.
const PlayerIcon* NewRewardFrame(const LeaderboardResultData& result, const PlayerProfileService& profile);
// Unlocks the frame and the avatar that the result names and the player lacks.
void UnlockProfileRewards(const LeaderboardResultData& result, PlayerProfileService& profile);

}  // namespace WeekResults
