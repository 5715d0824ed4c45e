/*
 * Tracks unlocked achievements and pays for them in two stages. An unlock goes at once to the
 * player's state, the cloud and the profile, while its id joins a waiting list; PayUnlockedAchieve
 * later takes the id off and grants the diamonds. Startup runs in order: configuration, icons,
 * then, once the engine is ready, the cloud count and the daily login. The main reward stands
 * apart from the list and is guarded by a flag of its own.
 */
#include "services/progress/achievements/AchievementsService.h"

#include "core/Clock.h"
#include "device/Device.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/Wallet.h"
#include "services/progress/ScreenshotSharing.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace {

// The key of the waiting list in the global save. Under another key LoadGlobalState would find no
// record and drop the diamonds still waiting.
constexpr auto kRecordName = "AchievementsService";
constexpr double kDailyLoginDelaySeconds = 1;

struct GlobalState {
    QList<int> unlockedAchievesToShow;
    JSON_MEMBERS(unlockedAchievesToShow)
};

}  // namespace

AchievementsService::AchievementsService(AchievementsConfiguration& configuration, RemoteValues remote,
                                         const Content& content, novel::Engine& engine, ICustomSaves& saves,
                                         Wallet& wallet, PlayerProfileService& profile, cloud::PlayFabClient& playFab,
                                         novel::Later<const GalleryService> gallery)
    : ServiceWithRemoteConfig(configuration, std::move(remote)),
      SpriteSource(content, AchievementsConfiguration::DefaultPathPrefix),
      _engine(engine),
      _saves(saves),
      _wallet(wallet),
      _profile(profile),
      _cloud(playFab),
      _gallery(std::move(gallery)) {}

Task<> AchievementsService::InitializeServiceAsync() {
    co_await ServiceWithRemoteConfig::InitializeServiceAsync();
    co_await PreloadSpritesAsync();
    _engine.WhenInitialized(this, [this] { Initialize(); });
}

Task<> AchievementsService::Initialize() {
    co_await TryCountPlayerInCloud();
    co_await Delay(kDailyLoginDelaySeconds);
    ProcessDailyLogin();
}

Task<> AchievementsService::TryCountPlayerInCloud() {
    if (PlayerState::PlayerCountedInCloud()) co_return;
    // The flag is set only on success, so a failed registration is tried again when the engine
    // next initializes.
    if (co_await _cloud.RegisterPlayerAsync()) PlayerState::SetPlayerCountedInCloud(true);
    _saves.SaveGlobalAsync(false);
}

void AchievementsService::SaveGlobalState(novel::StateMap& state) const {
    state.Set(kRecordName, GlobalState{_unlockedAchievesToShow});
}

void AchievementsService::LoadGlobalState(const novel::StateMap& state) {
    _unlockedAchievesToShow = state.Get<GlobalState>(kRecordName).value_or(GlobalState()).unlockedAchievesToShow;
    // Those of a run that ended before they were presented are presented in this one: at the start by the daily
    // login's evaluation, and at once when another device's save arrives while the game runs. Only those that the
    // configuration still knows can be presented, and so hold the experience bar back.
    if (UnlockedAchievesToShow().isEmpty()) return;
    _profile.SetExperienceBarShouldWait(true);
    if (_engine.Initialized()) TryShowUnlockedAchieves();
}

// Does not check whether the achievement is already unlocked: a second call would put its id on
// the list twice, so it must be given a locked one.
void AchievementsService::UnlockAchieve(const Achieve& achieve) {
    _unlockedAchievesToShow << achieve.id;
    PlayerState::UnlockAchievement(achieve.id);
    _cloud.RegisterAchievement(achieve.id);
    // Must precede the next call, which brings the experience: the bar has to be waiting by then.
    _profile.SetExperienceBarShouldWait(true);
    _profile.ProcessAchievement(Format("achievement:{0}", achieve.id));
    _saves.SaveGlobalAsync(false);
    emit OnAchieveUnlocked(achieve.id);
}

// Ids that the configuration does not know are passed over but stay on the list: with 4, 9 and 7
// waiting and 9 unknown, this returns 4 and 7.
QList<Achieve> AchievementsService::UnlockedAchievesToShow() const {
    QList<Achieve> achieves;
    for (const int id : _unlockedAchievesToShow) {
        if (const Achieve* achieve = _configuration.Find(id)) achieves << *achieve;
    }
    return achieves;
}

bool AchievementsService::PayUnlockedAchieve(int achieveId) {
    // Removed before the grant, since the grant may save on its own, and that save must not hold
    // both the diamonds and the waiting id.
    if (!_unlockedAchievesToShow.removeOne(achieveId)) return false;
    if (const Achieve* achieve = _configuration.Find(achieveId)) {
        _wallet.Grant(CurrencyType::Diamonds, achieve->rewardDiamonds, GrantReason::Achievements);
    }
    _saves.SaveGlobalAsync(false);  // a grant of nothing saves nothing by itself
    return true;
}

void AchievementsService::TryShowUnlockedAchieves() {
    const QList<Achieve> achieves = UnlockedAchievesToShow();
    if (!achieves.isEmpty()) emit OnAchievesBecameAvailableToShow(achieves);
}

// Counts over the configuration, so an unlocked achievement that has been taken out of it no
// longer counts towards the main reward.
int AchievementsService::GetUnlockedAchievementsCount() const {
    return int(std::ranges::count_if(Configuration().achievements, PlayerState::IsAchievementUnlocked, &Achieve::id));
}

bool AchievementsService::MainRewardReady() const {
    return !PlayerState::AchievesMainRewardGiven() &&
           GetUnlockedAchievementsCount() >= _configuration.numAchievementsForMainReward;
}

void AchievementsService::GetRewardForCollectedAchievements() {
    if (!MainRewardReady()) return;
    _wallet.Grant(CurrencyType::Keys, _configuration.mainRewardKeys, GrantReason::Achievements);
    _wallet.Grant(CurrencyType::Diamonds, _configuration.mainRewardDiamonds, GrantReason::Achievements);
    PlayerState::SetAchievesMainRewardGiven(true);
    _saves.SaveGlobalAsync(false);
}

Task<> AchievementsService::ShareAchieveWithScreenShot(const Achieve& achieve, const QImage& screenshot) {
    // The translated text is itself the format: {0} stands for the title, {1} for the download
    // link.
    const QString message = Format(device::Current().terms.Translate("Achievements/share_message"), achieve.Title(),
                                   ScreenshotSharing::DownloadLink());
    return ScreenshotSharing::ShareAsync(screenshot, "ScreenShot.png", message, "Share By ORVEX");
}
