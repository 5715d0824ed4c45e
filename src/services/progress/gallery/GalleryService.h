// Records unlocked art cards and claimed episode bonuses, and tells achievements and experience of each first unlock.
// It neither charges nor pays diamonds: its callers do, before they call, so that the save holds both.
#pragma once

#include "novel/resources/ResourceLoader.h"
#include "services/foundation/ServiceWithCloudConfig.h"
#include "services/progress/gallery/GalleryConfiguration.h"

class AchievementsService;
class ICustomSaves;
class PlayerProfileService;
class QImage;
namespace novel {
class ScriptPlayer;
}

class GalleryService : public ServiceWithCloudConfig<GalleryConfiguration> {
    Q_OBJECT
public:
    GalleryService(GalleryConfiguration& configuration, CloudConfigHolderService& delivery, const Content& content,
                   novel::Engine& engine, ICustomSaves& saves, AchievementsService& achievements,
                   PlayerProfileService& profile, novel::ScriptPlayer& player);

    Task<> InitializeServiceAsync() override;
    void ResetService() override { _totalOpenedArtsCount.reset(); }
    void LoadGlobalState(const novel::StateMap& state) override;

    // Unlocks, as gameplay, every card of the episode that has this key.
    void UnlockArt(int storyId, int episodeId, const QString& artItemSearchKey);
    // `grantWeeklyExperience` is true for a card earned by playing, and false for a bought one.
    void UnlockArt(int storyId, int episodeId, int artItemId, bool grantWeeklyExperience);
    void BonusIssued(int storyId, int episodeId);

    int GetTotalOpenedArtsCount() const;
    int GetOpenedArtsCount(int storyId) const;
    int GetOpenedArtsCount(int storyId, const GalleryConfiguration::Episode& episode) const;

    // The episode is released, all its cards are unlocked and its bonus is unclaimed.
    bool IsEpisodeRewardReady(int storyId, const GalleryConfiguration::Episode& episode) const;
    bool IsRewardReadyForStory(int storyId) const;
    bool IsRewardReady() const { return _isRewardReady; }

    Task<novel::Picture> GetArtAsync(const QString& artAlias) { return _loader.LoadPictureAsync(artAlias); }
    bool IsLoaded(const QString& artAlias) const { return bool(_loader.LoadedPicture(artAlias)); }
    void ReleaseResource(const QString& artAlias) { _loader.Unload(artAlias); }

    Task<> ShareArtWithScreenShot(const ArtItem& artItem, int storyId, int episodeId, const QImage& screenshot);

signals:
    // After every recount, with `IsRewardReady`.
    void UpdateReward(bool ready);
    // After every unlock, also of a card that was unlocked before.
    void OnArtUnlocked();

private:
    void Initialize();
    void FetchUnlockedArtsCountForNovels();
    void UpdateRewardReady();
    void ValidateConfig() const;
    void UnlockShownBackground(const QString& appearance);

    novel::Engine& _engine;
    ICustomSaves& _saves;
    AchievementsService& _achievements;
    PlayerProfileService& _profile;
    novel::ScriptPlayer& _player;
    novel::ResourceLoader _loader;
    mutable std::optional<int> _totalOpenedArtsCount;
    bool _isRewardReady = false;
};
