/*
 * Turns shown backgrounds and direct requests into stored card unlocks, and keeps track of whether
 * an episode bonus waits to be claimed. Both ways end in the UnlockArt that takes a card id, which
 * reports a first unlock, stores it, requests a save, refreshes the reward flag and then signals.
 * PlayerState holds the unlocks and claims, while this class keeps only a cached total and the
 * reward flag. Both are derived from PlayerState and the configuration, so they must be refreshed
 * when either changes.
 */
#include "services/progress/gallery/GalleryService.h"

#include <set>

#include "device/Device.h"
#include "novel/script/ScriptPlayer.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/progress/ScreenshotSharing.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace {

bool IsReleased(int storyId, int episodeId) {
    const Story story = StoriesStateExtensions::GetCurrentStory(storyId);
    const EpisodePtr episode = story.FindEpisode(episodeId);
    return !story.isComingSoon && episode && episode->IsPlayable();
}

void LogInDebugBuild(const QString& line) {
    if (device::Current().debugBuild) Log::Info(line);
}

}  // namespace

GalleryService::GalleryService(GalleryConfiguration& configuration, CloudConfigHolderService& delivery,
                               const Content& content, novel::Engine& engine, ICustomSaves& saves,
                               AchievementsService& achievements, PlayerProfileService& profile,
                               novel::ScriptPlayer& player)
    : ServiceWithCloudConfig(configuration, delivery),
      _engine(engine),
      _saves(saves),
      _achievements(achievements),
      _profile(profile),
      _player(player),
      _loader(content, GalleryConfiguration::DefaultPathPrefix) {}

Task<> GalleryService::InitializeServiceAsync() {
    co_await ServiceWithCloudConfig::InitializeServiceAsync();
    // The remaining setup waits for the engine, because it listens to the player and reads the
    // player's stored cards.
    _engine.WhenInitialized(this, [this] { Initialize(); });
}

void GalleryService::Initialize() {
    connect(&_player, &novel::ScriptPlayer::OnAfterBackground, this, &GalleryService::UnlockShownBackground);
    FetchUnlockedArtsCountForNovels();
    UpdateRewardReady();
    ValidateConfig();
}

// Another save, with other cards, has taken the place of this one.
void GalleryService::LoadGlobalState(const novel::StateMap&) {
    // The cached total belongs to the replaced save, so the next request must count again. Before
    // the engine is initialized the flag is left alone, as Initialize computes it.
    _totalOpenedArtsCount.reset();
    if (_engine.Initialized()) UpdateRewardReady();
}

// Copies the count of each configured story into PlayerState, where it can be read without this
// service.
void GalleryService::FetchUnlockedArtsCountForNovels() {
    for (const auto& story : Configuration().galleryStoryItems) {
        const int count = GetOpenedArtsCount(story.storyId);
        PlayerState::SetUnlockedArtsCountForNovel(story.storyId, count);
        LogInDebugBuild(Format(
            "GalleryService:FetchUnlockedArtsCountForNovels: SetUnlockedArtsCountForNovel (novelId: {0} count:{1}",
            story.storyId, count));
    }
}

void GalleryService::ValidateConfig() const {
    // A set names each id once and in ascending order, however the catalogue lists them.
    std::set<int> missing;
    for (const Story& story : StoriesStateExtensions::Catalogue().stories) {
        // Stories marked as coming soon may lack a gallery entry. For the others a gap is only
        // logged, and the service carries on.
        if (!story.isComingSoon && !_configuration.FindStory(story.id)) missing.insert(story.id);
    }
    if (missing.empty()) return;
    QStringList ids;
    for (const int id : missing) ids << ToText(id);
    Log::Error("[GalleryConfiguration] Gallery config does not contain novels with IDs: " + ids.join(", "));
}

// The appearance serves as the search key, within the last opened episode of the current story. A
// background that matches no card there unlocks nothing.
void GalleryService::UnlockShownBackground(const QString& appearance) {
    const Story story = StoriesStateExtensions::GetCurrentStory();
    if (const EpisodePtr episode = StoriesStateExtensions::GetLastOpenedEpisodeInStory(story)) {
        UnlockArt(story.id, episode->id, appearance);
    }
}

void GalleryService::UnlockArt(int storyId, int episodeId, const QString& artItemSearchKey) {
    const auto cards = _configuration.GetListArtItems(storyId, episodeId);
    // Cards may have an empty searchKey, and an empty request would match them all.
    if (!cards || artItemSearchKey.isEmpty()) return;
    for (const ArtItem& card : *cards) {
        // The loop goes on after a match, since several cards can share one key.
        if (card.searchKey != artItemSearchKey) continue;
        UnlockArt(storyId, episodeId, card.id, true);
        Log::Info(
            Format("<color=magenta>[UnlockArt] storyId = {0}, episodeId = {1}, itemId = {2}, searchKey = {3}</color>",
                   storyId, episodeId, card.id, artItemSearchKey));
    }
}

void GalleryService::UnlockArt(int storyId, int episodeId, int artItemId, bool grantWeeklyExperience) {
    // Achievements, experience and the total must count a card once, so they are touched only
    // while it is still locked. This test has to come before SetUnlockArt, which would make it
    // false.
    if (!PlayerState::IsUnlockArt(storyId, episodeId, artItemId)) {
        _achievements.ProcessUnlockArt(storyId);
        // The source becomes part of the text given to the profile: card 5 of episode 2 in story 3
        // gives "gameplay-art:3:2:5" when earned and "purchased-art:3:2:5" when bought.
        const char* source = grantWeeklyExperience ? "gameplay-art" : "purchased-art";
        _profile.ProcessUnlockArt(Format("{0}:{1}:{2}:{3}", source, storyId, episodeId, artItemId));
        // Must run before the card is stored. If nothing is cached, the total is counted from
        // PlayerState: with 7 cards stored it gives 7, plus 1 makes 8. Counted after storing, it
        // would already be 8 and end as 9.
        _totalOpenedArtsCount = GetTotalOpenedArtsCount() + 1;
    }
    PlayerState::SetUnlockArt(storyId, episodeId, artItemId);
    _saves.SaveGlobalAsync(true);
    // The flag is refreshed before the signal, so listeners that ask IsRewardReady get the state
    // with this card included.
    UpdateRewardReady();
    emit OnArtUnlocked();
}

void GalleryService::BonusIssued(int storyId, int episodeId) {
    PlayerState::SetArtAwardIssued(storyId, episodeId);
    _saves.SaveGlobalAsync(true);
    // The claimed episode no longer counts as ready, so the flag falls unless another episode
    // still has a bonus waiting.
    UpdateRewardReady();
}

int GalleryService::GetTotalOpenedArtsCount() const {
    // Counts on first use and then reuses the result, which is why the member is mutable. An empty
    // optional means not counted yet, as distinct from a total of 0. Only cards in the
    // configuration are counted, so an unlock whose card was removed from it does not add to the
    // total.
    if (!_totalOpenedArtsCount) {
        int total = 0;
        for (const auto& story : Configuration().galleryStoryItems) total += GetOpenedArtsCount(story.storyId);
        _totalOpenedArtsCount = total;
        LogInDebugBuild(Format("GalleryService:GetTotalOpenedArtsCount: {0}", total));
    }
    return *_totalOpenedArtsCount;
}

int GalleryService::GetOpenedArtsCount(int storyId) const {
    const auto* story = _configuration.FindStory(storyId);
    if (!story) return 0;
    int count = 0;
    for (const auto& episode : story->episodes) count += GetOpenedArtsCount(storyId, episode);
    return count;
}

int GalleryService::GetOpenedArtsCount(int storyId, const GalleryConfiguration::Episode& episode) const {
    // Card ids repeat between episodes, so an unlock is identified by story, episode and card
    // together.
    const auto isOpened = [&](int artId) { return PlayerState::IsUnlockArt(storyId, episode.episodeId, artId); };
    return int(std::ranges::count_if(episode.artItems, isOpened, &ArtItem::id));
}

bool GalleryService::IsEpisodeRewardReady(int storyId, const GalleryConfiguration::Episode& episode) const {
    // The claim is tested first, so a paid episode needs neither a card count nor a catalogue
    // lookup.
    return !PlayerState::IsArtAwardIssued(storyId, episode.episodeId) &&
           GetOpenedArtsCount(storyId, episode) == episode.artItems.size() && IsReleased(storyId, episode.episodeId);
}

bool GalleryService::IsRewardReadyForStory(int storyId) const {
    const auto* story = _configuration.FindStory(storyId);
    const auto isReady = [&](const auto& episode) { return IsEpisodeRewardReady(storyId, episode); };
    // A story that the gallery lacks has no reward ready, and the null test must precede the use
    // of its episodes.
    return story && std::ranges::any_of(story->episodes, isReady);
}

// Scans the stories until one has a claimable episode. The signal goes out even when the flag
// stays the same, so receivers must tolerate repeats.
void GalleryService::UpdateRewardReady() {
    const auto isReady = [this](const auto& story) { return IsRewardReadyForStory(story.storyId); };
    _isRewardReady = std::ranges::any_of(Configuration().galleryStoryItems, isReady);
    emit UpdateReward(_isRewardReady);
}

Task<> GalleryService::ShareArtWithScreenShot(const ArtItem& artItem, int storyId, int episodeId,
                                              const QImage& screenshot) {
    // The arguments fill the translated template by position: {0} card name, {1} episode id, {2}
    // story title, {3} download link. Reordering them would garble the message in every language.
    const QString message =
        Format(device::Current().terms.Translate("Gallery/share_message"), artItem.Name(), episodeId,
               StoriesStateExtensions::GetCurrentStory(storyId).title, ScreenshotSharing::DownloadLink());
    return ScreenshotSharing::ShareAsync(screenshot, "ArtScreenShot.png", message, "Share by ORVEX");
}
