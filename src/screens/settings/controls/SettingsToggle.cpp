/*
 * Stores the slide's length and then the state, signalling after each.
 */
#include "screens/settings/controls/SettingsToggle.h"

void SettingsToggle::Follow(bool on, bool animated) {
    _animationSeconds = animated ? kAnimationSeconds : 0;
    emit animationChanged();
    _on = on;
    emit changed();
}
