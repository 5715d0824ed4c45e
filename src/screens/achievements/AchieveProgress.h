// How achievement screens put a share into words: a whole percentage, halves to the even neighbour, and 0 % of
// nothing.
#pragma once

#include <cmath>

// From 0 to 1; 0 when the whole is 0.
inline double AchieveRatio(double part, double whole) {
    return whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0;
}

inline int AchievePercent(double part, double whole) {
    return int(std::nearbyint(AchieveRatio(part, whole) * 100));
}
