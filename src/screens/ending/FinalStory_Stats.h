// The bars of the end screen, each a StatHolder. A stat without a setting, a maximum or a readable value is
// logged and left out.
#pragma once

#include <QVariantList>

#include "services/catalogue/Story.h"

class AbTestsService;
class NovelsStatsService;
namespace device {
class Preferences;
}

namespace FinalStory_Stats {

// One for each stat that the episode names. The first variant of the screen drops the last one at a story's end.
QVariantList Initialize(const NovelsStatsService& settings, const AbTestsService& tests, const EpisodePtr& part,
                        bool novelCompleted);
// The two stats that the debug preferences name.
QVariantList InitializeTest(const NovelsStatsService& settings, const device::Preferences& preferences);

}  // namespace FinalStory_Stats
