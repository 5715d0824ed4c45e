// The hunt for hearts hidden in screens and stories: which have been found, and the diamonds that each goal pays.
// The found hearts travel with the global save.
#pragma once

#include <functional>

#include "services/foundation/ServiceWithRemoteConfig.h"

class ICustomSaves;
class Wallet;

// The numbers are stored.
enum class HeartPlaceType { None, FinalScreen, AchieveGranted, UnlockArts = 4, RedditCommunityClick, ArtGallery };
NAMED_ENUM(HeartPlaceType, None, FinalScreen, AchieveGranted, UnlockArts, RedditCommunityClick, ArtGallery)

// Where a screen puts a heart. Each kind of place reads the ids that it needs.
struct HeartPlacement {
    HeartPlaceType place = HeartPlaceType::None;
    int novelId = 0;
    int episodeId = 0;
    int achieveId = 0;
    int heartId = 0;
    JSON_MEMBERS(place, novelId, episodeId, achieveId, heartId)
};

struct EventReward {
    int heartsGoal = 0;
    int diamondsReward = 0;
    JSON_MEMBERS(heartsGoal, diamondsReward)
};

struct HeartHuntConfiguration : RemoteConfiguration {
    static constexpr auto kName = "HeartHuntConfiguration";

    bool eventActive = false;
    QList<HeartPlacement> heartPlacements;
    // Without any, the hunt is not running.
    QList<EventReward> rewards;
    JSON_MEMBERS(RemoteVariableID, eventActive, heartPlacements, rewards)
};

class HeartHuntService : public ServiceWithRemoteConfig<HeartHuntConfiguration> {
    Q_OBJECT
public:
    HeartHuntService(HeartHuntConfiguration& configuration, RemoteValues remote, ICustomSaves& saves, Wallet& wallet)
        : ServiceWithRemoteConfig(configuration, std::move(remote)), _saves(saves), _wallet(wallet) {}

    void SaveGlobalState(novel::StateMap& state) const override;
    void LoadGlobalState(const novel::StateMap& state) override;

    bool HeartAvailable(int heartId) const;
    // Each heart counts once.
    void UnlockHeart(int heartId);

    int FoundCount() const { return _state.grantedHeartsCount; }
    // All three measure against the largest goal.
    bool HuntFinished() const;
    float GetHuntProgress() const;
    QString GetHuntProgressText() const;

    void ResetAll();

    // The heart of the first placement of that kind for the story and episode, when it is still to be found.
    std::optional<int> PlacedHeart(HeartPlaceType place, int novelId, int episodeId) const;
    // The heart of the first placement for the achievement, when it is still to be found.
    std::optional<int> AchieveHeart(int achieveId) const;
    // The story that the first placement of that kind names; 0 without one.
    int PlacedStory(HeartPlaceType place) const;

signals:
    // Raised before the diamonds are added, so that the popup is open when the balance grows.
    void OnBonusGranted(int diamonds);
    // The found hearts have changed: one was found, all were reset, or a save was read.
    void FoundHeartsChanged();

private:
    struct GlobalState {
        QList<int> grantedHearts;
        int grantedHeartsCount = 0;
        JSON_MEMBERS(grantedHearts, grantedHeartsCount)
    };

    int LargestGoal() const;
    void PayReachedGoal();
    // The heart of the first placement that `here` picks, when it is still to be found.
    std::optional<int> FirstHeartToFind(const std::function<bool(const HeartPlacement&)>& here) const;

    ICustomSaves& _saves;
    Wallet& _wallet;
    GlobalState _state;
};
