/*
 * Turns the stats that an episode names into bars for the end screen. Each variable is checked for
 * a readable value, then matched with its setting, and those that fail either step are skipped
 * while the rest keep their order. The debug variant takes its variables from the preferences and
 * skips the value check.
 */
#include "screens/ending/FinalStory_Stats.h"

#include "device/Device.h"
#include "novel/Engine.h"
#include "screens/shared/stats/StatHolder.h"
#include "services/abtests/AbTestsService.h"
#include "services/player/GlobalValues.h"

namespace {

// Empty text passes, so a variable without a value does not lose its bar: "" and "12" are
// accepted, "high" is refused.
bool IsReadable(const QString& variable) {
    const QString text = GlobalValues::ReadText(variable);
    if (text.isEmpty() || ParseInt(text)) return true;
    Log::Warning(Format("'{0}' holds no whole number, so its stat is not shown.", variable));
    return false;
}

// The maximum must be above zero; a setting with 0 gives no bar, just like a missing one.
std::optional<StatHolder> BarOf(const NovelsStatsService& settings, const QString& variable, const EpisodePtr& part) {
    const StatIncreaseDataItem* setting = settings.FindByVariable(variable);
    if (setting && setting->statMaxValue > 0) return StatHolder::Initialize(settings, *setting, part);
    Log::Warning(Format("The stat '{0}' has no setting with a maximum, and is not shown.", variable));
    return std::nullopt;
}

}  // namespace

QVariantList FinalStory_Stats::Initialize(const NovelsStatsService& settings, const AbTestsService& tests,
                                          const EpisodePtr& part, bool novelCompleted) {
    if (!part) return {};
    // A copy, so that dropping the last stat leaves the catalogue's own list unchanged.
    QList<StatsToShow> stats = part->statsToShow;
    const bool dropsLast = novelCompleted && tests.GetAbTestValue("final_screen_abtest") == "v1";
    if (dropsLast && !stats.isEmpty()) stats.removeLast();

    QVariantList bars;
    for (const StatsToShow& stat : std::as_const(stats)) {
        if (!IsReadable(stat.AfterEpisodeVariable) || !IsReadable(stat.BeforeEpisodeVariable)) continue;
        if (const auto bar = BarOf(settings, stat.AfterEpisodeVariable, part)) bars.append(QVariant::fromValue(*bar));
    }
    return bars;
}

QVariantList FinalStory_Stats::InitializeTest(const NovelsStatsService& settings,
                                              const device::Preferences& preferences) {
    QVariantList bars;
    for (const char* preference : {"StatToShow1", "StatToShow2"}) {
        const QString variable = preferences.GetString(preference);
        // An empty part stands in for the episode, since the test has none of its own.
        auto bar = BarOf(settings, variable, std::make_shared<StoryPart>());
        if (!bar) continue;
        // Replaces the starting value with the one from the preferences, stored under the
        // variable's name plus a suffix: for "love" the key is "love_before_episode".
        bar->before = preferences.GetInt(variable + "_before_episode");
        bars.append(QVariant::fromValue(*bar));
    }
    return bars;
}
