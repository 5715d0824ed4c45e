/*
 * Works out from one result record what a finished week pays and under which keys the payment is
 * remembered. ApplyEternalRewards rewrites the record itself, so it has to run before the reward
 * questions are asked; the others read whatever the record then holds. Frames and avatars come
 * back as pointers into the profile's configuration, and only UnlockProfileRewards changes the
 * player's profile.
 */
#include "screens/leagues/results/WeekResultRewards.h"

#include "services/leagues/LeaderboardsConfiguration.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace {

// An empty alias is turned away first, so it can't match an icon that has no alias of its own. The
// pointer leads into the given list and holds only while that list is unchanged.
const PlayerIcon* FindIcon(const QList<PlayerIcon>& icons, const QString& alias) {
    if (alias.isEmpty()) return nullptr;
    const auto icon = std::ranges::find(icons, alias, &PlayerIcon::iconAlias);
    return icon == icons.end() ? nullptr : &*icon;
}

}  // namespace

namespace WeekResults {

namespace {

// The claim and paid keys both build on this, so they always speak of the same result. A result
// without an id goes by its week: week key "editor-test" gives
// "LeaderboardResultClaimed.editor-test".
QString ResultKey(const LeaderboardResultData& result) {
    return result.resultId.isEmpty() ? result.weekKey : result.resultId;
}

}  // namespace

QString ClaimKey(const LeaderboardResultData& result) {
    return "LeaderboardResultClaimed." + ResultKey(result);
}

QString PaidKey(const LeaderboardResultData& result) {
    return "G_LeaderboardResultPaid_" + ResultKey(result);
}

bool IsHighestLeague(const QString& leagueId) {
    return leagueId.compare(HighestLeagueId, Qt::CaseInsensitive) == 0;
}

const LeaderboardLeagueConfig* FindHighestLeague(const LeaderboardsConfiguration& configuration) {
    const auto league = std::ranges::find_if(
        configuration.Leagues, [](const LeaderboardLeagueConfig& league) { return IsHighestLeague(league.Id); });
    return league == configuration.Leagues.end() ? nullptr : &*league;
}

// Promotion is looked at first, so it wins if both flags are set.
WeekResultState GetState(const LeaderboardResultData& result) {
    if (result.promoted) return WeekResultState::Promoted;
    return result.demoted ? WeekResultState::Relegated : WeekResultState::Held;
}

WeekResultState GetEffectiveState(const LeaderboardResultData& result) {
    return IsHighestLeague(result.leagueId) && !result.demoted ? WeekResultState::Held : GetState(result);
}

void ApplyEternalRewards(LeaderboardResultData& result, const LeaderboardsConfiguration& configuration) {
    if (!IsHighestLeague(result.leagueId)) return;
    const LeaderboardLeagueConfig* league = FindHighestLeague(configuration);
    if (!league) return;
    // Cleared before anything is granted, so a relegated place or one below the promotion places
    // ends with nothing. Running this twice on a record gives the same rewards.
    result.diamonds = 0;
    result.frameId = -1;
    result.frameAlias.clear();
    result.avatarAlias.clear();
    if (result.demoted) return;
    if (result.rank == 1) {
        result.diamonds = league->RankOneDiamonds;
        result.frameId = league->FrameId;
        result.frameAlias = league->FrameAlias;
    } else if (result.rank >= 2 && result.rank <= configuration.PromotionCount) {
        result.diamonds = league->RankTwoToSevenDiamonds;
    }
}

// An avatar alone does not count here, though HasRewards counts it and closing still unlocks it.
bool HasPlacementRewards(const LeaderboardResultData& result) {
    const bool paid = result.diamonds > 0 || result.frameId >= 0 || !result.frameAlias.isEmpty();
    return result.rank >= 1 && result.rank <= 7 && paid;
}

bool HasRewards(const LeaderboardResultData& result) {
    return result.diamonds > 0 || result.frameId >= 0 || !result.frameAlias.isEmpty() || !result.avatarAlias.isEmpty();
}

const PlayerIcon* RewardFrame(const LeaderboardResultData& result, const PlayerProfileConfiguration& profile) {
    // A negative id means no frame by id. An id that the profile does not know falls through to
    // the alias.
    if (result.frameId >= 0) {
        const auto frame = std::ranges::find(profile.frames, result.frameId, &PlayerIcon::id);
        if (frame != profile.frames.end()) return &*frame;
    }
    return FindIcon(profile.frames, result.frameAlias);
}

const PlayerIcon* NewRewardFrame(const LeaderboardResultData& result, const PlayerProfileService& profile) {
    if (result.rank != 1) return nullptr;
    const PlayerIcon* frame = RewardFrame(result, profile.Configuration());
    return frame && !profile.FrameUnlocked(frame->id) ? frame : nullptr;
}

void UnlockProfileRewards(const LeaderboardResultData& result, PlayerProfileService& profile) {
    const PlayerProfileConfiguration& looks = profile.Configuration();
    if (const PlayerIcon* frame = RewardFrame(result, looks); frame && !profile.FrameUnlocked(frame->id))
        profile.UnlockFrame(frame->id);
    if (const PlayerIcon* avatar = FindIcon(looks.icons, result.avatarAlias);
        avatar && !profile.AvatarUnlocked(avatar->id))
        profile.UnlockAvatar(avatar->id);
}

}  // namespace WeekResults
