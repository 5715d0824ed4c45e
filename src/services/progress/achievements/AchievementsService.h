// Advances and unlocks achievements from what the rest of the game reports. An unlock earns experience at once; its
// diamonds are paid when it is presented, and until then it waits in a list that travels with the global save. While
// any waits, the experience bar holds its animation back.
#pragma once

#include "services/progress/SpriteSource.h"
#include "services/progress/achievements/AchievementsCloud.h"
#include "services/progress/achievements/AchievementsConfiguration.h"

class GalleryService;
class ICustomSaves;
class PlayerProfileService;
class QImage;
class Wallet;

class AchievementsService : public ServiceWithRemoteConfig<AchievementsConfiguration>, public SpriteSource {
    Q_OBJECT
public:
    // The gallery tells this service of its unlocks, and is asked for its counts only later.
    AchievementsService(AchievementsConfiguration& configuration, RemoteValues remote, const Content& content,
                        novel::Engine& engine, ICustomSaves& saves, Wallet& wallet, PlayerProfileService& profile,
                        cloud::PlayFabClient& playFab, novel::Later<const GalleryService> gallery);

    Task<> InitializeServiceAsync() override;
    // The icons go with the engine.
    void DestroyService() override { ReleaseResources(); }
    void SaveGlobalState(novel::StateMap& state) const override;
    void LoadGlobalState(const novel::StateMap& state) override;

    // The story's last episode was finished, for the first time or again.
    void ProcessCompletedNovel(const Story& story);
    // A card of that story is about to be recorded as unlocked.
    Task<> ProcessUnlockArt(int storyId);
    void ProcessRestartNovel();
    void ProcessRomanticThings();
    // A login day is 24 hours from the last counted login.
    void ProcessDailyLogin();

    // Progress and goal.
    std::pair<float, float> GetAchieveProgressCortege(int achieveId) const;
    int GetUnlockedAchievementsCount() const;
    // The whole percentage of players who hold it; 0 when unknown.
    Task<int> GetAchievementPercent(int achieveId) { return _cloud.GetAchievementPercent(achieveId); }

    bool MainRewardReady() const;
    void GetRewardForCollectedAchievements();

    // Unlocked but not yet presented and paid, oldest first.
    QList<Achieve> UnlockedAchievesToShow() const;
    // Pays the diamonds of a waiting achievement and takes it off the list, in one global save, so that a kill never
    // pays it twice nor loses it. False, with nothing paid, for one that waits no more.
    bool PayUnlockedAchieve(int achieveId);

    Task<> ShareAchieveWithScreenShot(const Achieve& achieve, const QImage& screenshot);

signals:
    void OnAchieveUnlocked(int achieveId);
    // A step left it below its goal.
    void OnAchieveProgress(int achieveId);
    void OnAchievesBecameAvailableToShow(const QList<Achieve>& achieves);

private:
    Task<> Initialize();
    Task<> TryCountPlayerInCloud();

    QList<Achieve> Locked(AchieveType type) const;
    // For the types of which only the first configured counts.
    std::optional<Achieve> FirstIfLocked(AchieveType type) const;
    void ProcessProgress(const Achieve& achieve);
    int AchieveProgress(const Achieve& achieve) const;
    int AchieveGoal(const Achieve& achieve) const;
    void UnlockAchieve(const Achieve& achieve);
    void TryShowUnlockedAchieves();

    novel::Engine& _engine;
    ICustomSaves& _saves;
    Wallet& _wallet;
    PlayerProfileService& _profile;
    AchievementsCloud _cloud;
    novel::Later<const GalleryService> _gallery;
    QList<int> _unlockedAchievesToShow;
    int _lastUnlockedArtNovelId = 0;
};
