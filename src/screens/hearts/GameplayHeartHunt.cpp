/*
 * Holds the heart placed over the story and hides it again, at once or after a delay.
 */
#include "screens/hearts/GameplayHeartHunt.h"

#include "core/Clock.h"

void GameplayHeartHunt::SetHeartViewId(int id) {
    _heartId = id;
    _heartShown = true;
    emit heartChanged();
}

void GameplayHeartHunt::HandleVisibilityChanged(bool visible) {
    // Hiding clears only the shown flag; _heartId keeps the last heart.
    if (visible) return;
    _heartShown = false;
    emit heartChanged();
}

Task<> GameplayHeartHunt::HideWithDelayAsync(double seconds) {
    co_await Delay(seconds);
    Hide();
}
