/*
 * Moves a bar from the old value to the new one each time the popup becomes visible, or straight
 * away if it is set up while visible.
 */
#include "screens/insights/InsightProgressUI.h"

#include <cmath>

void InsightProgressUI::Init(const QString& title, double currentValue, double newValue, int heartsCount) {
    // A slide still running from an earlier call would overwrite the values set below.
    _slide.Stop();
    _title = title;
    _progress = currentValue;
    _newValue = newValue;
    _heartsCount = heartsCount;
    _movement = 0;
    emit changed();
    if (Visible()) HandleVisibilityChanged(true);
}

void InsightProgressUI::HandleVisibilityChanged(bool visible) {
    constexpr double kSlideSeconds = 2;
    if (!visible) return;
    // The start is captured because the progress itself changes at each step: from 0.2 to 0.6,
    // half the movement gives 0.4.
    _slide.Play({.seconds = kSlideSeconds, .apply = [this, from = _progress](double movement) {
                     _movement = movement;
                     _progress = std::lerp(from, _newValue, movement);
                     emit changed();
                 }});
}
