// What every social request tells the backend of the player, and how the player's own rows are brought up to date.
#include <nlohmann/json.hpp>

#include "cloud/PlayFabClient.h"
#include "device/Device.h"
#include "services/player/PlayerState.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/gallery/GalleryService.h"
#include "services/social/SocialProfilesService.h"

namespace {

// The upper limit for cards and for achievements alike. With fewer unlocked the arrays are
// shorter, and with none they are empty.
constexpr int kShowcaseSize = 3;
std::string Text(const QString& text) {
    return text.toStdString();
}

}  // namespace

// Values are read from the player's state at the moment of the call, so a repeated request carries
// later edits. Without a session it throws before anything is sent, and callers that are
// coroutines pass that error on through their task.
Json SocialProfilesService::BuildPlayerPayload() const {
    const QString& playerId = _playFab.PlayFabId();
    const QString& ticket = _playFab.SessionTicket();
    if (playerId.trimmed().isEmpty() || ticket.trimmed().isEmpty()) {
        throw SocialRequestError("A valid PlayFab session is required for social requests.");
    }
    const auto& gallery = _gallery.Configuration();
    const auto& achievements = _achievements.Configuration().achievements;
    return {{"playerId", Text(playerId)},
            {"sessionTicket", Text(ticket)},
            {"isDebugBuild", _device.debugBuild},
            {"username", Text(PlayerState::OwnPublicName())},
            {"status", Text(PlayerState::PlayerBio())},
            {"isPrivate", PlayerState::IsPrivateProfile()},
            {"playerLevel", PlayerState::PlayerLevel()},
            {"lifetimeXp", PlayerState::PlayerTotalExp()},
            {"avatarId", PlayerState::SelectedPlayerIcon()},
            {"frameId", PlayerState::SelectedPlayerIconFrame()},
            {"completedStoriesCount", PlayerState::CompletedNovelsCount()},
            {"openedCardsCount", _gallery.GetTotalOpenedArtsCount()},
            {"totalCardsCount", gallery.allArtsCount},
            {"openedAchievementsCount", _achievements.GetUnlockedAchievementsCount()},
            {"totalAchievementsCount", achievements.size()},
            {"recentCards", ShowcaseCards()},
            {"recentAchievements", ShowcaseAchievements()}};
}

// The first unlocked cards in the order of the gallery, not of their unlocking.
Json SocialProfilesService::ShowcaseCards() const {
    Json cards = Json::array();
    for (const auto& story : _gallery.Configuration().galleryStoryItems) {
        for (const auto& episode : story.episodes) {
            for (const ArtItem& art : episode.artItems) {
                if (!PlayerState::IsUnlockArt(story.storyId, episode.episodeId, art.id)) continue;
                // The object is built before it is appended, so `cards.size()` is still the old
                // count: the first card gets slot 0, the next 1, the last 2.
                cards.push_back({{"storyId", story.storyId},
                                 {"episodeId", episode.episodeId},
                                 {"cardId", art.id},
                                 {"slot", cards.size()}});
                // Returning leaves all three loops at once; a `break` would end only the innermost
                // one and let the next episode add a fourth card.
                if (cards.size() == kShowcaseSize) return cards;
            }
        }
    }
    return cards;
}

// Follows the order of the configuration, not of unlocking, and numbers the slots from 0 as the
// cards do.
Json SocialProfilesService::ShowcaseAchievements() const {
    Json showcase = Json::array();
    for (const Achieve& achieve : _achievements.Configuration().achievements) {
        if (!PlayerState::IsAchievementUnlocked(achieve.id)) continue;
        showcase.push_back({{"slot", showcase.size()}, {"achievementId", achieve.id}});
        if (showcase.size() == kShowcaseSize) break;
    }
    return showcase;
}

// Overwrites the player's own row with the local name, avatar and frame, because the backend may
// still hold older ones while a profile sync is under way. Other rows, and the remaining fields of
// the own row, stay as answered.
void SocialProfilesService::ApplyOwnProfile(SocialPlayerData& row) const {
    const QString& ownId = _playFab.PlayFabId();
    // The blank test comes first: without a login, a row whose id is also empty would otherwise
    // match and take on the player's name. Either of the two ids is enough for a match.
    if (ownId.trimmed().isEmpty() || (row.id != ownId && row.profileId != ownId)) return;
    // Both names are set because readers such as the comment refresh prefer `displayName` and use
    // `name` only when it is null.
    row.displayName = row.name = PlayerState::OwnPublicName();
    row.avatarId = PlayerState::SelectedPlayerIcon();
    row.frameId = PlayerState::SelectedPlayerIconFrame();
}

// The same correction for a leaderboard, whose entries carry a single id. Only the name and
// pictures change, so the standing stays the backend's.
void SocialProfilesService::ApplyOwnProfile(LeaderboardEntryData& entry) const {
    const QString& ownId = _playFab.PlayFabId();
    if (ownId.trimmed().isEmpty() || entry.playerId != ownId) return;
    entry.username = PlayerState::OwnPublicName();
    entry.avatarId = PlayerState::SelectedPlayerIcon();
    entry.frameId = PlayerState::SelectedPlayerIconFrame();
}
