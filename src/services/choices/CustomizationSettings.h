// What scripts tell the look-picker. The values are global variables, and stay in force for later episodes.
#pragma once

#include <QString>

#include "services/foundation/Constants.h"

namespace CustomizationSettings {

struct Number {
    const char* variable;
    double byDefault;

    double Read() const;
    void Write(double value) const;
};

// Seconds of one slide out or in, and the sides to which the character slides, in percent of the scene.
inline constexpr Number SwipeDuration{Constants::CustomizatioSwipeDurationKey, 0.2};
inline constexpr Number LeftOffset{Constants::CustomizatioLeftOffsetKey, 25};
inline constexpr Number RightOffset{Constants::CustomizatioRightOffsetKey, 75};

inline constexpr auto NavigationViewsKey = Constants::CustomizationNavigationViews;
inline constexpr auto NavigationActiveViewKey = Constants::CustomizationNavigationActiveView;
// The look-picker tells scripts here which way the last page was turned.
inline constexpr auto SwapDirectionKey = "G_SwapDir";

}  // namespace CustomizationSettings
