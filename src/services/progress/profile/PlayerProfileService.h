// The player's experience and level, and the small state that follows them from device to device: owned avatars and
// frames, tutorials seen, networks that have paid their reward.
#pragma once

#include "services/foundation/Socials.h"
#include "services/progress/SpriteSource.h"
#include "services/progress/profile/ExperienceGrantQueue.h"
#include "services/progress/profile/PlayerProfileConfiguration.h"

class Wallet;

class PlayerProfileService : public ServiceWithRemoteConfig<PlayerProfileConfiguration>, public SpriteSource {
    Q_OBJECT
public:
    PlayerProfileService(PlayerProfileConfiguration& configuration, RemoteValues remote, novel::Engine& engine,
                         device::Device& device, cloud::Clients& cloud, ICustomSaves& saves, Wallet& wallet);

    Task<> InitializeServiceAsync() override;
    void SaveGlobalState(novel::StateMap& state) const override;
    void LoadGlobalState(const novel::StateMap& state) override;

    // Entry i is the lifetime experience at which level i + 1 is left; 0 for a level that no range covers.
    QList<int> CalculateGlobalExpForEachLevel() const;
    int GetPlayerLevelByGlobalExp(int expCount) const;
    // Of the stored level; a level outside the table counts as the nearest one in it.
    bool IsMaxLevel() const;
    // 0 at the highest level.
    int GlobalExpForNextLevel() const;
    int GlobalExpForCurrentLevel() const;
    // The same of any level, such as one that a screen counts through.
    bool IsMaxLevel(int level) const;
    int GlobalExpForNextLevel(int level) const;
    int GlobalExpForCurrentLevel(int level) const;

    // Each queues one grant. A content id reads like "episode:12:3", "novel:12" or "achievement:4".
    void ProcessCompletedEpisode(bool firstPlay, const QString& contentEventId);
    void ProcessCompletedNovel(bool firstPlay, const QString& contentEventId);
    void ProcessUnlockArt(const QString& contentEventId);
    void ProcessAchievement(const QString& contentEventId);
    void ProcessReferredUser(const QString& contentEventId);
    // In debug builds only.
    void ProcessExperience(int experienceCount);

    bool AvatarUnlocked(int id) const { return _state.unlockedAvatars.contains(id); }
    bool FrameUnlocked(int id) const { return _state.unlockedFrames.contains(id); }
    void UnlockAvatar(int id);
    void UnlockFrame(int id);

    // What is shown only once. Marking does not save.
    bool ExpTutorProcessed() const { return _state.expTutorProcessed; }
    void ProcessExpTutorial() { _state.expTutorProcessed = true; }
    bool ChoiceTutorProcessed() const { return _state.premiumChoiceTutorProceeded; }
    void ProcessChoiceTutorial() { _state.premiumChoiceTutorProceeded = true; }
    bool StatsTutorProcessed() const { return _state.statsTutorProcessed; }
    void ProcessStatsTutor() { _state.statsTutorProcessed = true; }
    bool ArtsTutorProcessed() const { return _state.artsTutorProcessed; }
    void ProcessArtsTutor() { _state.artsTutorProcessed = true; }
    bool EpisodeUnlockTutorProcessed() const { return _state.episodeUnlockTutorProcessed; }
    void ProcessEpisodeUnlockTutor() { _state.episodeUnlockTutorProcessed = true; }
    bool FreeDiamondsPopupShown() const { return _state.freeDiamondsPopupShown; }
    void FreeDiamondsPopupProcess() { _state.freeDiamondsPopupShown = true; }
    void ResetTutors();

    // While true the experience bar holds its animation back: unlocked achievements wait to be presented. Not saved;
    // the achievements set it again at the start while any still wait.
    bool ExperienceBarShouldWait() const { return _experienceBarShouldWait; }
    void SetExperienceBarShouldWait(bool wait);

    bool IsSocialLinkRewardAvailable(Socials social) const { return !_state.rewardedSocials.contains(social); }
    // The caller asks first whether it is available.
    void GiveSocialLinkReward(Socials social);

signals:
    // The player's state still holds the totals from before the grant.
    void OnExperienceStartRewarding(int addedXp);
    // The new totals are stored and saved.
    void OnExperienceRewarded(int addedXp);
    void ExperienceBarShouldWaitChanged(bool wait);
    // An avatar or a frame has become the player's.
    void OnLookUnlocked();

private:
    struct GlobalState {
        QList<Socials> rewardedSocials;
        QList<int> unlockedAvatars;
        QList<int> unlockedFrames;
        bool newDesignMigrationSucceeded = false;
        bool newTutorsMigrationSucceeded = false;
        bool expTutorProcessed = false;
        bool premiumChoiceTutorProceeded = false;
        bool statsTutorProcessed = false;
        bool artsTutorProcessed = false;
        bool episodeUnlockTutorProcessed = false;
        bool freeDiamondsPopupShown = false;
        JSON_MEMBERS(rewardedSocials, unlockedAvatars, unlockedFrames, newDesignMigrationSucceeded,
                     newTutorsMigrationSucceeded, expTutorProcessed, premiumChoiceTutorProceeded, statsTutorProcessed,
                     artsTutorProcessed, episodeUnlockTutorProcessed, freeDiamondsPopupShown)
    };

    void Initialize();
    void ProcessMigration();
    void ProcessMigrationTutors();
    void SetStoryTutors(bool processed);

    device::Device& _device;
    novel::Engine& _engine;
    ICustomSaves& _saves;
    Wallet& _wallet;
    ExperienceGrantQueue _grants;
    GlobalState _state;
    bool _experienceBarShouldWait = false;
};
