/*
 * Animates the circle from empty to the drawn place of a progress, mapping the real scale
 * piecewise onto three arcs.
 */
#include "screens/hearts/HeartProgress.h"

#include <algorithm>

void HeartProgress::SetProgress(double actualProgress) {
    constexpr double kFillSeconds = 1;
    // A running fill is stopped first, or its next step would overwrite the 0.
    _tween.Stop();
    SetFill(0);
    _tween.Play({.to = MapProgress(actualProgress),
                 .seconds = kFillSeconds,
                 .ease = Ease::OutSine,
                 .apply = [this](double fill) { SetFill(fill); }});
}

double HeartProgress::MapProgress(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    for (size_t arc = 0; arc < visualMins.size(); ++arc) {
        const double low = realThresholds[arc];
        const double high = realThresholds[arc + 1];
        if (t < low || t > high) continue;
        // For 0.5 the middle arc is used: (0.5 - 0.33) / 0.33 is about 0.515, which is drawn at
        // about 0.345. Equal thresholds give 1 instead of a division by zero.
        const double within = high > low ? std::clamp((t - low) / (high - low), 0.0, 1.0) : 1;
        return visualMins[arc] + within * (visualMaxs[arc] - visualMins[arc]);
    }
    return visualMaxs.back();
}

void HeartProgress::SetFill(double fill) {
    if (std::exchange(_fill, fill) != fill) emit fillChanged();
}
