// What scripts tell the look-picker. The values are global variables, and stay in force for later episodes.
#pragma once

#include <QString>

namespace CustomizationSettings {

struct Number {
    const char* variable;
    double byDefault;

    double Read() const;
    void Write(double value) const;
};

// Seconds of one slide out or in, and the sides to which the character slides, in percent of the scene.
inline constexpr Number SwipeDuration{"G_CustomizatioSwipeDuration", 0.2};
inline constexpr Number LeftOffset{"G_CustomizatioLeftOffset", 25};
inline constexpr Number RightOffset{"G_CustomizatioRightOffset", 75};

inline constexpr auto NavigationViewsKey = "G_CustomizationNavigationViews";
inline constexpr auto NavigationActiveViewKey = "G_CustomizationNavigationActiveView";
// The look-picker tells scripts here which way the last page was turned.
inline constexpr auto SwapDirectionKey = "G_SwapDir";

}  // namespace CustomizationSettings
