/*
 * Fills the window from one achievement in two steps. What the device knows (state, date, heart,
 * preview) is set and announced first; the share of players follows once the service answers. The
 * unlock override, when present, replaces the local unlock state and switches off the date, the
 * heart and sharing.
 */
#include "screens/achievements/AchieveDetailsPopup.h"

#include "screens/achievements/AchieveEvents.h"
#include "screens/shared/Translate.h"
#include "services/player/PlayerState.h"
#include "services/progress/events/HeartHuntService.h"

using namespace CommonEventsData;

AchieveDetailsPopup::AchieveDetailsPopup(AchievementsService& achievements, device::Terms& terms,
                                         const novel::Navigator& navigator, HeartViews& hearts)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}),
      _achievements(achievements),
      _hearts(hearts),
      _preview(achievements, terms, navigator, this) {}

QString AchieveDetailsPopup::RewardText() const {
    return _currentAchieve ? Format("+{0}", _currentAchieve->rewardDiamonds) : QString();
}

// A second call while the first still waits cancels the first one's request, so only the latest
// achievement gets its percentage and its two events.
Task<> AchieveDetailsPopup::Init(Achieve achieve, std::optional<bool> isUnlockedOverride) {
    const auto request = _request.Renew();
    _currentAchieve = achieve;
    _isUnlockedOverride = isUnlockedOverride;
    _unlocked = isUnlockedOverride.value_or(PlayerState::IsAchievementUnlocked(achieve.id));
    _preview.Init(achieve);
    // Cleared before the wait, so that the previous achievement's share and date never stand
    // beside the new title.
    _globalStats = 0;
    _unlockedDateText.clear();
    const QString date = PlayerState::GetAchievementUnlockDate(achieve.id);
    if (_unlocked && !isUnlockedOverride && !date.isEmpty()) {
        _unlockedDateText = Format("{0}: {1}", Translate("Auto/unlocked"), date);
    }
    // An override, even one of true, speaks of another player, so no heart is looked up for it.
    const bool ownUnlock = _unlocked && !isUnlockedOverride;
    _heartId = ownUnlock ? _hearts.Hunt().AchieveHeart(achieve.id).value_or(0) : 0;
    emit changed();

    const int percent = co_await _achievements.GetAchievementPercent(achieve.id);
    if (request.IsCancelled()) co_return;
    _globalStats = percent;
    emit changed();
    SendEvent(AchieveFullTapEvent);
    SendEvent(AchieveFullShownEvent);
}

void AchieveDetailsPopup::ShareButton(QQuickItem* screenShotFrame) {
    if (!_currentAchieve || _isUnlockedOverride) return;
    SendEvent(AchieveFullShareEvent);
    _share.ShareAsync(*_currentAchieve, screenShotFrame);
}

void AchieveDetailsPopup::OnClose() {
    if (_currentAchieve) SendEvent(AchieveFullCloseEvent);
    Hide();
}

// Needs _currentAchieve to be set: Init sets it before sending, and the buttons' handlers check it
// first.
void AchieveDetailsPopup::SendEvent(const QString& eventName) const {
    SendAchieveEvent(eventName, *_currentAchieve, _unlocked);
}
