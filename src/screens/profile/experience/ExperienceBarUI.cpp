/*
 * Collects experience grants and plays them as one count-up on a bar that slides in and out.
 * OnExperienceRewarded adds to _rewardedExp, a delayed check starts AnimateAsync when nothing
 * holds it back, and that takes the whole sum. _animating stays set until SlideOutAsync has
 * finished, so grants in between pile up for the next run. A run that opens the tutorial ends only
 * through CloseTutorial.
 */
#include "screens/profile/experience/ExperienceBarUI.h"

#include "core/Clock.h"
#include "core/Signals.h"
#include "core/Text.h"
#include "device/Terms.h"
#include "novel/uis/UIManager.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"

ExperienceBarUI::ExperienceBarUI(PlayerProfileService& profile, ICustomSaves& saves, device::Terms& terms,
                                 novel::UIManager& uis)
    : ManagedUI({.layer = novel::UILayer::Overlay, .role = novel::StoryRole::Independent, .fadeTime = 0}),
      _profile(profile),
      _saves(saves),
      _terms(terms),
      _uis(uis) {}

void ExperienceBarUI::Start() {
    connect(&_profile, &PlayerProfileService::OnExperienceStartRewarding, this, &ExperienceBarUI::OnExperienceRewarded);
    connect(&_profile, &PlayerProfileService::ExperienceBarShouldWaitChanged, this, [this](bool wait) {
        // CheckRewards gives up instead of retrying while the bar must wait, so the end of the
        // wait has to start a new check.
        if (!wait) CheckRewardsLaterAsync();
    });
    connect(&_terms, &device::Terms::OnChanged, this, &ExperienceBarUI::textsChanged);
    // Covers the UIs that exist already; the connection below covers those added later.
    for (novel::ManagedUI* ui : _uis.All()) Watch(ui);
    connect(&_uis, &novel::UIManager::OnUIAdded, this, &ExperienceBarUI::Watch);
}

void ExperienceBarUI::Watch(novel::ManagedUI* ui) {
    if (ui != this) connect(ui, &ManagedUI::OnVisibilityChanged, this, &ExperienceBarUI::foregroundChanged);
}

// The player's state still holds the totals from before the grant, which is where an idle bar starts counting.
void ExperienceBarUI::OnExperienceRewarded(int expCount) {
    // Only the first grant of a batch sets the base. With a total of 100, grants of 20 and 30 keep
    // the base at 100 and count up to 150.
    if (_rewardedExp == 0 && !_animating) {
        _currentGlobalExp = _currentGlobalExpTemp = PlayerState::PlayerTotalExp();
        _currentLevel = _profile.GetPlayerLevelByGlobalExp(_currentGlobalExp);
    }
    _rewardedExp += expCount;
    CheckRewardsLaterAsync();
}

Task<> ExperienceBarUI::CheckRewardsLaterAsync() {
    // Calls made while a check is pending join it, so a burst of grants leads to one check.
    if (std::exchange(_checkPending, true)) co_return;
    co_await Delay(CheckInterval);
    _checkPending = false;
    CheckRewards();
}

void ExperienceBarUI::CheckRewards() {
    if (_rewardedExp > 0 && !_animating && !_profile.ExperienceBarShouldWait()) AnimateAsync();
}

Task<> ExperienceBarUI::AnimateAsync() {
    _animating = true;
    // Emptied before the first wait, so a grant that arrives during the animation is kept for the
    // next run and not lost.
    const int reward = std::exchange(_rewardedExp, 0);
    Show();
    SetProgress(IsMaxLevel() ? 1 : ProgressAt(_currentGlobalExp));
    emit textsChanged();
    co_await SlideAsync(1);
    co_await CountUpAsync(_currentGlobalExp + reward);
    if (_profile.ExpTutorProcessed()) {
        co_await SlideOutAsync();
    } else {
        co_await OpenTutorialAsync();
    }
}

// At the highest level there is nothing left to count towards, whatever is left of the reward.
Task<> ExperienceBarUI::CountUpAsync(int target) {
    // With levels ending at 200 and 400, a count from 150 to 250 takes two steps: to 200 with a
    // full bar, then, after the level-up, to 250 at a quarter. Landing exactly on a level's end
    // counts as reaching the next level.
    while (!IsMaxLevel() && _currentGlobalExp < target) {
        const int next = GlobalExpForNextLevel();
        if (target < next) {
            const double end = ProgressAt(target);
            // A bar already at or past its goal starts again from empty, so that the step does not
            // run it backwards.
            if (_progress >= end) SetProgress(0);
            co_await StepAsync(target, end);
        } else {
            co_await StepAsync(next, 1);
            LevelUp();
        }
    }
    // Holds the final state for a moment before the bar leaves, also when the highest level left
    // nothing to count.
    co_await Delay(AnimDuration);
}

Task<> ExperienceBarUI::StepAsync(int exp, double progress) {
    ++_steps;
    emit stepsChanged();
    // The start values are fixed here because each tick overwrites the members. Halfway from 150
    // to 200 the count reads 175.
    const int fromExp = _currentGlobalExp;
    const double fromProgress = _progress;
    co_await _count.Play({.seconds = AnimDuration, .ease = Ease::InOutSine, .apply = [=, this](double fraction) {
                              SetCurrentGlobalExp(fromExp + qRound((exp - fromExp) * fraction));
                              SetProgress(fromProgress + (progress - fromProgress) * fraction);
                          }});
}

// A level that no range of the table covers is passed over, as the level rule does.
void ExperienceBarUI::LevelUp() {
    // Rises by at least one even if the table still gives the old level, so the loop in
    // CountUpAsync moves on towards its end.
    _currentLevel = std::max(_currentLevel + 1, _profile.GetPlayerLevelByGlobalExp(_currentGlobalExp));
    // Must follow the new level, which IsMaxLevel reads: the bar stays full at the top and is
    // emptied otherwise.
    SetProgress(IsMaxLevel() ? 1 : 0);
    emit textsChanged();
    ++_levelUps;
    emit levelUpsChanged();
}

Task<> ExperienceBarUI::SlideAsync(double to) {
    co_await _slide.Play(
        {.from = _shown, .to = to, .seconds = AnimDuration, .ease = Ease::InOutSine, .apply = [this](double value) {
             _shown = value;
             emit shownChanged();
         }});
}

Task<> ExperienceBarUI::SlideOutAsync() {
    co_await SlideAsync(0);
    // Cleared only once the bar is out, and before the check below, which would not start a run
    // while it is set.
    _animating = false;
    Hide();
    if (_rewardedExp > 0) CheckRewardsLaterAsync();
}

Task<> ExperienceBarUI::OpenTutorialAsync() {
    // Looked at again a frame later, since the close of one tutorial step may open the next.
    do {
        // Woken by foregroundChanged, which Watch ties to the visibility of the other UIs.
        co_await WaitUntil(*this, &ExperienceBarUI::foregroundChanged, [this] { return !OtherInFront(); });
        co_await NextFrame();
    } while (OtherInFront());
    // Processed and saved as the tutorial opens, without waiting for CloseTutorial.
    _profile.ProcessExpTutorial();
    _saves.SaveGlobalAsync(false);
    SetTutorialShown(true);
}

void ExperienceBarUI::CloseTutorial() {
    // A second close would start another slide out.
    if (!_tutorialShown) return;
    SetTutorialShown(false);
    SlideOutAsync();
}

// While it explains, neither a tap nor a key reaches what lies behind, such as the page of a story.
void ExperienceBarUI::SetTutorialShown(bool shown) {
    _tutorialShown = shown;
    SetModal(shown);
    emit tutorialShownChanged();
}

// What has the player's attention: a popup, a tutorial, a loading screen.
bool ExperienceBarUI::OtherInFront() const {
    return std::ranges::any_of(_uis.All(), [this](const ManagedUI* ui) {
        // UIs that are hidden, not modal or on a layer below popups do not hold the tutorial back,
        // and neither does the bar itself.
        return ui != this && ui->Visible() && ui->Modal() && ui->Options().layer >= novel::UILayer::Popup;
    });
}

bool ExperienceBarUI::IsMaxLevel() const {
    return _profile.IsMaxLevel(_currentLevel);
}

int ExperienceBarUI::GlobalExpForNextLevel() const {
    return _profile.GlobalExpForNextLevel(_currentLevel);
}

int ExperienceBarUI::GlobalExpForCurrentLevel() const {
    return _profile.GlobalExpForCurrentLevel(_currentLevel);
}

double ExperienceBarUI::ProgressAt(int exp) const {
    const int current = GlobalExpForCurrentLevel();
    const int span = GlobalExpForNextLevel() - current;
    // In a level from 200 to 400, 250 gives 0.25 and 450 is held at 1. An empty range gives 0 and
    // avoids dividing by zero.
    return span > 0 ? std::clamp(double(exp - current) / span, 0.0, 1.0) : 0;
}

void ExperienceBarUI::SetProgress(double progress) {
    _progress = progress;
    emit progressChanged();
}

void ExperienceBarUI::SetCurrentGlobalExp(int exp) {
    // Many ticks round to the same number, and those send no signal.
    if (std::exchange(_currentGlobalExp, exp) != exp) emit textsChanged();
}

// The level goes in under both names that a translation may use.
QString ExperienceBarUI::LevelText() const {
    const QString level = QString::number(_currentLevel);
    return _terms.Translate("Experience/level", {{"COUNT", level}, {"VALUE", level}});
}

QString ExperienceBarUI::ExpText() const {
    // Counted from the base set while idle, so a run that follows straight on goes on adding to
    // the same figure.
    return IsMaxLevel() ? "MAX" : Format("+{0} xp", _currentGlobalExp - _currentGlobalExpTemp);
}

QString ExperienceBarUI::GoalText() const {
    // The goal is a total and not the rest: at 150 in a level ending at 200 it says 200.
    return IsMaxLevel() ? _terms.Translate("Auto/max_level")
                        : Format("{0} {1} xp", _terms.Translate("Auto/goal"), GlobalExpForNextLevel());
}
