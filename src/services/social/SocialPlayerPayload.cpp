// What every social request tells the backend of the player, and how the player's own rows are brought up to date.
#include <nlohmann/json.hpp>

#include <QTextBoundaryFinder>

#include "cloud/PlayFabClient.h"
#include "device/Device.h"
#include "services/player/PlayerState.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/gallery/GalleryService.h"
#include "services/social/SocialProfilesService.h"

namespace {

constexpr int kShowcaseSize = 3;
// The backend refuses a longer name, and the name field takes any length.
constexpr qsizetype kMostNameBytes = 256;

std::string Text(const QString& text) {
    return text.toStdString();
}

// The longest start of the text that fits, in whole characters as a reader sees them, so that no emoji is cut apart.
QString FitInBytes(const QString& text, qsizetype bytes) {
    if (text.toUtf8().size() <= bytes) return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype next = characters.toNextBoundary(); next != -1; next = characters.toNextBoundary()) {
        bytes -= QStringView(text).sliced(end, next - end).toUtf8().size();
        if (bytes < 0) break;
        end = next;
    }
    return text.first(end).trimmed();
}

}  // namespace

QString SocialProfilesService::OwnPublicName() {
    const QString name = FitInBytes(PlayerState::GetPublicPlayerName(PlayerState::PlayerName()), kMostNameBytes);
    // Nothing is left only of a first character longer than all that the backend takes.
    return name.isEmpty() ? PlayerState::GetPublicPlayerName({}) : name;
}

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
            {"username", Text(OwnPublicName())},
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
                cards.push_back({{"storyId", story.storyId},
                                 {"episodeId", episode.episodeId},
                                 {"cardId", art.id},
                                 {"slot", cards.size()}});
                if (cards.size() == kShowcaseSize) return cards;
            }
        }
    }
    return cards;
}

Json SocialProfilesService::ShowcaseAchievements() const {
    Json showcase = Json::array();
    for (const Achieve& achieve : _achievements.Configuration().achievements) {
        if (!PlayerState::IsAchievementUnlocked(achieve.id)) continue;
        showcase.push_back({{"slot", showcase.size()}, {"achievementId", achieve.id}});
        if (showcase.size() == kShowcaseSize) break;
    }
    return showcase;
}

void SocialProfilesService::ApplyOwnProfile(SocialPlayerData& row) const {
    const QString& ownId = _playFab.PlayFabId();
    if (ownId.trimmed().isEmpty() || (row.id != ownId && row.profileId != ownId)) return;
    row.displayName = row.name = OwnPublicName();
    row.avatarId = PlayerState::SelectedPlayerIcon();
    row.frameId = PlayerState::SelectedPlayerIconFrame();
}
