/*
 * Shows the whole collection: a header computed from the service's counts, and a grid of reused
 * tiles. UpdateUI rebuilds both, at the start, at each show and at each unlock, while a claim
 * refreshes the header alone.
 */
#include "screens/achievements/PlayerProfileAchievementsUI.h"

#include "screens/achievements/AchieveOrder.h"
#include "screens/shared/Translate.h"
#include "services/player/PlayerState.h"

PlayerProfileAchievementsUI::PlayerProfileAchievementsUI(AchievementsService& achievements, device::Terms& terms,
                                                         const novel::Navigator& navigator)
    : ManagedUI({.layer = novel::UILayer::Screen, .role = novel::StoryRole::Independent}),
      _achievements(achievements),
      _terms(terms),
      _navigator(navigator) {}

void PlayerProfileAchievementsUI::Start() {
    // Progress without an unlock is not followed here: the tiles refill themselves, and their
    // order waits for the next rebuild.
    connect(&_achievements, &AchievementsService::OnAchieveUnlocked, this, &PlayerProfileAchievementsUI::UpdateUI);
    UpdateUI();
}

void PlayerProfileAchievementsUI::Show() {
    UpdateUI();  // the order follows progress made while it was away
    ManagedUI::Show();
}

void PlayerProfileAchievementsUI::UpdateUI() {
    UpdateHeader();
    RebuildGrid();
}

void PlayerProfileAchievementsUI::GetReward() {
    _achievements.GetRewardForCollectedAchievements();
    UpdateHeader();
}

// With 5 of 40 unlocked the bar stands at 0.125 and the text reads 5 / 40; 12.5 rounds to the even
// neighbour, 12%. No achievements at all give 0.
void PlayerProfileAchievementsUI::UpdateHeader() {
    _mainRewardShown = !PlayerState::AchievesMainRewardGiven();
    const int count = _achievements.GetUnlockedAchievementsCount();
    _total = int(_achievements.Configuration().achievements.size());
    _claimTextDiamonds = Format("{0} {1}", Translate("Auto/claim"), MainRewardDiamonds());
    _claimTextKeys = Format("{0} {1}", Translate("Auto/and"), MainRewardKeys());
    _progress = AchieveRatio(count, _total);
    _totalProgressText = Format("{0} / {1}", count, _total);
    _totalProgressInPercentText = Format("{0}%", AchievePercent(count, _total));
    _mainRewardReady = _achievements.MainRewardReady();
    emit changed();
}

// The pool grows to the number of achievements and does not shrink; _tiles lists the part in use.
// The screen is the tiles' parent and so owns them.
void PlayerProfileAchievementsUI::RebuildGrid() {
    const QList<Achieve> achieves = FurthestAlongFirst(_achievements, _achievements.Configuration().achievements);

    while (_pool.size() < achieves.size()) _pool << new AchievePreviewButton(_achievements, _terms, _navigator, this);
    _tiles.clear();
    for (qsizetype index = 0; index < achieves.size(); ++index) {
        // After a new sort a tile may stand for a different achievement, so every tile in use is
        // bound again.
        _pool[index]->Init(achieves[index]);
        _tiles << _pool[index];
    }
    emit tilesChanged();
}
