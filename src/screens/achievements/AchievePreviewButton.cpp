/*
 * Binds a tile to an achievement and refills it whenever that achievement or the language changes.
 * Init and the service's signals meet in UpdateUI, which reloads the icon, recomputes the progress
 * and then tells the view. The bar moves on its own signal while its tween runs. A tap hands the
 * achievement and its override on to the details popup.
 */
#include "screens/achievements/AchievePreviewButton.h"

#include "core/Text.h"
#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "screens/achievements/AchieveDetailsPopup.h"
#include "screens/achievements/AchieveProgress.h"
#include "services/player/PlayerState.h"

namespace {

// The fill starts from a sliver, so that an untouched goal still shows its bar.
constexpr double kLeastFill = 0.01;

}  // namespace

AchievePreviewButton::AchievePreviewButton(AchievementsService& achievements, device::Terms& terms,
                                           const novel::Navigator& navigator, QObject* parent)
    : QObject(parent), _achievements(achievements), _navigator(navigator) {
    // The service's signals reach every tile, so each one compares the id and skips the work for
    // achievements that are not its own.
    const auto refillIfMine = [this](int achieveId) {
        if (achieveId == AchieveId()) UpdateUI();
    };
    connect(&achievements, &AchievementsService::OnAchieveUnlocked, this, refillIfMine);
    connect(&achievements, &AchievementsService::OnAchieveProgress, this, refillIfMine);
    connect(&terms, &device::Terms::OnLanguageChanged, this, &AchievePreviewButton::UpdateUI);
}

void AchievePreviewButton::Init(std::optional<Achieve> achieve, std::optional<bool> isUnlockedOverride) {
    _achieve = std::move(achieve);
    _isUnlockedOverride = isUnlockedOverride;
    UpdateUI();
}

void AchievePreviewButton::UpdateUI() {
    if (_achieve) {
        _icon.LoadAsync(_achieve->iconAlias);
        FillProgress();
    }
    // Sent without an achievement too, since that is how the view learns that the tile is no
    // longer bound.
    emit changed();
}

bool AchievePreviewButton::IsUnlocked() const {
    if (!_achieve) return false;
    return _isUnlockedOverride.value_or(PlayerState::IsAchievementUnlocked(_achieve->id));
}

// Needs an achievement. An override of true counts as 1 of 1, a full bar at 100 %, whatever the
// local player has reached.
void AchievePreviewButton::FillProgress() {
    const auto [progress, goal] = _isUnlockedOverride.value_or(false)
                                      ? std::pair(1.f, 1.f)
                                      : _achievements.GetAchieveProgressCortege(_achieve->id);
    const double ratio = AchieveRatio(progress, goal);
    _progressText = Format("{0} / {1}", QString::number(progress), QString::number(goal));
    _progressInPercentText = Format("{0} %", AchievePercent(progress, goal));
    // Each refill plays the bar from 0 again. With 0 of 8 the text says 0 %, but the bar still
    // ends at 0.01.
    _progressTween.Play(
        {.from = 0, .to = std::max(ratio, kLeastFill), .seconds = FillAmountTime, .apply = [this](double value) {
             _progress = value;
             emit progressChanged();
         }});
}

void AchievePreviewButton::ShowPopup() {
    if (!_achieve) return;
    if (auto* popup = _navigator.Find<AchieveDetailsPopup>()) {
        // Bound before it shows, with the same override, so that the popup agrees with the tile
        // about whose state it is.
        popup->Init(*_achieve, _isUnlockedOverride);
        popup->Show();
    }
}
