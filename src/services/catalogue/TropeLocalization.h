// The names of tropes, for the player and for analytics.
#pragma once

#include "services/catalogue/Categories.h"

namespace TropeLocalization {

// In the current language; without a translation, in English.
QString GetTitle(Trope trope);
// The same in every language: "Enemies to lovers".
QString GetAnalyticsTitle(Trope trope);

}  // namespace TropeLocalization
