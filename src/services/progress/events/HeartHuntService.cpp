/*
 * Decides which hidden heart a place offers and what finding it brings. Callers look a heart up
 * among the configured placements, then pass its id to UnlockHeart, which records it, pays a goal
 * if one is reached, requests a global save and signals the change. The list of found ids and
 * their count live in one state record, so they are saved, loaded and reset together. Progress is
 * derived from that count and the configured rewards at each call.
 */
#include "services/progress/events/HeartHuntService.h"

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/player/ICustomSaves.h"
#include "services/player/Wallet.h"

namespace {

// The key of the record in the global save. Writing and reading share it, so changing it makes
// earlier finds unreadable.
constexpr auto kRecordName = "HeartHuntService";

}

void HeartHuntService::SaveGlobalState(novel::StateMap& state) const {
    state.Set(kRecordName, _state);
}

void HeartHuntService::LoadGlobalState(const novel::StateMap& state) {
    // A save without the record yields an empty state, so finds from the previously loaded save do
    // not linger.
    _state = state.Get<GlobalState>(kRecordName).value_or(GlobalState());
    emit FoundHeartsChanged();
}

bool HeartHuntService::HeartAvailable(int heartId) const {
    // With no positive goal the largest goal is 0, which hides the hearts even while the event is
    // active.
    return _configuration.eventActive && LargestGoal() > 0 && !_state.grantedHearts.contains(heartId);
}

void HeartHuntService::UnlockHeart(int heartId) {
    // A repeated id must stop here, or it would raise the count again and could pay a goal.
    if (_state.grantedHearts.contains(heartId)) return;
    _state.grantedHearts << heartId;
    ++_state.grantedHeartsCount;
    // The payment precedes the save request, so the reward is already granted when the save is
    // asked for.
    PayReachedGoal();
    _saves.SaveGlobalAsync(false);
    emit FoundHeartsChanged();
}

void HeartHuntService::PayReachedGoal() {
    const auto& rewards = Configuration().rewards;
    // The count must equal a goal exactly. With goals 5 and 10, the fifth heart pays, the sixth to
    // ninth pay nothing and the tenth pays again. The count rises by one per heart, so no goal is
    // jumped over.
    const auto reward = std::ranges::find(rewards, _state.grantedHeartsCount, &EventReward::heartsGoal);
    if (reward == rewards.end()) return;

    emit OnBonusGranted(reward->diamondsReward);
    _wallet.Grant(CurrencyType::Diamonds, reward->diamondsReward, GrantReason::HeartHunt);
    AnalyticsManager::Instance().SendEvent(CommonEventsData::FindHeartsEvent,
                                           {{CommonEventsData::HeartsFoundProp, reward->heartsGoal}});
}

bool HeartHuntService::HuntFinished() const {
    return GetHuntProgress() >= 1;
}

float HeartHuntService::GetHuntProgress() const {
    const int goal = LargestGoal();
    // The casts keep the fraction: 3 hearts of 12 give 0.25. The result is not capped, so 12 found
    // against a goal of 10 gives 1.2, which is why HuntFinished compares with >= 1.
    return goal > 0 ? float(_state.grantedHeartsCount) / float(goal) : 0;
}

QString HeartHuntService::GetHuntProgressText() const {
    return Format("{0}/{1}", _state.grantedHeartsCount, LargestGoal());
}

void HeartHuntService::ResetAll() {
    _state = {};
    _saves.SaveGlobalAsync(false);
    emit FoundHeartsChanged();
}

std::optional<int> HeartHuntService::PlacedHeart(HeartPlaceType place, int novelId, int episodeId) const {
    return FirstHeartToFind([&](const HeartPlacement& placement) {
        return placement.place == place && placement.novelId == novelId && placement.episodeId == episodeId;
    });
}

std::optional<int> HeartHuntService::AchieveHeart(int achieveId) const {
    return FirstHeartToFind([&](const HeartPlacement& placement) {
        return placement.place == HeartPlaceType::AchieveGranted && placement.achieveId == achieveId;
    });
}

std::optional<int> HeartHuntService::FirstHeartToFind(const std::function<bool(const HeartPlacement&)>& here) const {
    for (const HeartPlacement& placement : Configuration().heartPlacements) {
        // A placement whose heart is already found does not end the search. If hearts 1 and 2
        // match the same place, 2 is returned once 1 is found.
        if (here(placement) && HeartAvailable(placement.heartId)) return placement.heartId;
    }
    return std::nullopt;
}

// Looks at neither the found hearts nor whether the event is active, unlike the two lookups above.
int HeartHuntService::PlacedStory(HeartPlaceType place) const {
    const auto& placements = Configuration().heartPlacements;
    const auto found = std::ranges::find(placements, place, &HeartPlacement::place);
    return found == placements.end() ? 0 : found->novelId;
}

// Goals may be listed in any order, as the whole list is scanned.
int HeartHuntService::LargestGoal() const {
    int largest = 0;
    for (const EventReward& reward : Configuration().rewards) largest = std::max(largest, reward.heartsGoal);
    return largest;
}
