/*
 * Keeps the profile's small saved record and passes experience on to the grant queue that it owns.
 * Once the engine is ready, two one-time migrations run and the queue is synchronized, which lets
 * the waiting grants go out. The queue's signals are raised again as the service's own, so screens
 * need to know only the service. Changes to the record are made in memory first, and the saves
 * that follow are started without being awaited.
 */
#include "services/progress/profile/PlayerProfileService.h"

#include "device/Device.h"
#include "services/foundation/Constants.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/Wallet.h"

namespace {

// Saving and loading must use the same key; under another one the stored record would not be
// found.
constexpr auto kRecordName = "PlayerProfileService";

}

PlayerProfileService::PlayerProfileService(PlayerProfileConfiguration& configuration, RemoteValues remote,
                                           novel::Engine& engine, device::Device& device, cloud::Clients& cloud,
                                           ICustomSaves& saves, Wallet& wallet)
    : ServiceWithRemoteConfig(configuration, std::move(remote)),
      SpriteSource(device.content, PlayerProfileConfiguration::DefaultPathPrefix),
      _device(device),
      _engine(engine),
      _saves(saves),
      _wallet(wallet),
      _grants(device, cloud, saves, engine) {
    connect(&_grants, &ExperienceGrantQueue::OnExperienceStartRewarding, this,
            &PlayerProfileService::OnExperienceStartRewarding);
    connect(&_grants, &ExperienceGrantQueue::OnExperienceRewarded, this, &PlayerProfileService::OnExperienceRewarded);
}

Task<> PlayerProfileService::InitializeServiceAsync() {
    co_await ServiceWithRemoteConfig::InitializeServiceAsync();
    _engine.WhenInitialized(this, [this] { Initialize(); });
}

void PlayerProfileService::Initialize() {
    ProcessMigration();
    ProcessMigrationTutors();
    _grants.SynchronizePlayerExperienceAsync();
}

// Avatars and frames were renumbered with the new design, so a selection from before it means nothing.
void PlayerProfileService::ProcessMigration() {
    // Tests and sets the mark in one step, so the body runs once for each record. The mark is set
    // even when there is no selection to clear; it then waits for a later save.
    if (std::exchange(_state.newDesignMigrationSucceeded, true)) return;
    if (PlayerState::SelectedPlayerIcon() <= 0 && PlayerState::SelectedPlayerIconFrame() <= 0) return;
    PlayerState::SetSelectedPlayerIcon(0);
    PlayerState::SetSelectedPlayerIconFrame(0);
    _saves.SaveGlobalAsync(false);
}

// Who has played before the tutorials came does not need them.
void PlayerProfileService::ProcessMigrationTutors() {
    if (std::exchange(_state.newTutorsMigrationSucceeded, true)) return;
    // The mark above is saved for new players too, so their second launch is not taken for a sign
    // that they played before the tutorials.
    if (_device.preferences.GetInt(Constants::LaunchesCount) > 1) SetStoryTutors(true);
    _saves.SaveGlobalAsync(false);
}

// The experience tutorial is left out on purpose of the shared set: the migration does not skip
// it, and ResetTutors clears it separately.
void PlayerProfileService::SetStoryTutors(bool processed) {
    _state.premiumChoiceTutorProceeded = processed;
    _state.statsTutorProcessed = processed;
    _state.artsTutorProcessed = processed;
    _state.episodeUnlockTutorProcessed = processed;
}

void PlayerProfileService::ResetTutors() {
    SetStoryTutors(false);
    _state.expTutorProcessed = false;
    _saves.SaveGlobalAsync(false);
}

void PlayerProfileService::SetExperienceBarShouldWait(bool wait) {
    // Only a real change is signalled, and the new value is already in place when listeners hear
    // of it.
    if (std::exchange(_experienceBarShouldWait, wait) != wait) emit ExperienceBarShouldWaitChanged(wait);
}

void PlayerProfileService::SaveGlobalState(novel::StateMap& state) const {
    state.Set(kRecordName, _state);
}

// A save without the record, as an older version wrote, holds none of the avatars and frames of the one it replaces.
void PlayerProfileService::LoadGlobalState(const novel::StateMap& state) {
    _state = state.Get<GlobalState>(kRecordName).value_or(GlobalState());
}

void PlayerProfileService::UnlockAvatar(int id) {
    // The id is added without a check for duplicates; AvatarUnlocked only asks whether it is
    // present, so a repeat changes nothing there.
    _state.unlockedAvatars << id;
    _saves.SaveGlobalAsync(false);
    emit OnLookUnlocked();
}

void PlayerProfileService::UnlockFrame(int id) {
    _state.unlockedFrames << id;
    _saves.SaveGlobalAsync(false);
    emit OnLookUnlocked();
}

void PlayerProfileService::GiveSocialLinkReward(Socials social) {
    _wallet.Grant(CurrencyType::Diamonds, _configuration.socialLinkDiamondsRewardAmount, GrantReason::SocialLink);
    // Marked before the save starts, so the reward stops being available at once.
    _state.rewardedSocials << social;
    _saves.SaveGlobalAsync(false);
}
