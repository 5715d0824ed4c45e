/*
 * Gathers what one stat bar draws from the stat's settings, the global values and the current
 * language. Whether an episode is passed decides the form: with one, the bar has an earlier value
 * to start from and its maximum is a labelled goal; without one, it starts from 0 and a value of
 * 30 out of 100 reads "30/100".
 */
#include "screens/shared/stats/StatHolder.h"

#include "core/Text.h"
#include "screens/shared/Translate.h"
#include "services/player/GlobalValues.h"

StatHolder StatHolder::Initialize(const NovelsStatsService& settings, const StatIncreaseDataItem& stat,
                                  const EpisodePtr& part) {
    StatHolder bar;
    bar.isStatsPopup = !part;
    bar.now = GlobalValues::ReadInt(stat.variableName);
    bar.before = part ? GetStatValueBeforeUpdate(*part, stat.variableName) : 0;
    bar.maximum = stat.statMaxValue;
    bar.maximumText = part ? device::Current().terms.LabelValue("Auto/goal", Format("{0}", bar.maximum))
                           : Format("{0}/{1}", bar.now, bar.maximum);
    bar.name = Translate("StatIncrease/" + stat.statType);
    bar.icon = settings.GetStatIcon(stat.statType).url;
    bar.color = stat.textColor.ToQColor();
    // Without a gradient the bar fills in the stat's own colour.
    bar.fillFrom = stat.particleColor ? stat.particleColor->colorKeys.first().color.ToQColor() : bar.color;
    bar.fillTo = stat.particleColor ? stat.particleColor->colorKeys.last().color.ToQColor() : bar.color;
    return bar;
}

int StatHolder::GetStatValueBeforeUpdate(const StoryPart& part, const QString& variableName) {
    const auto shown = std::ranges::find(part.statsToShow, variableName, &StatsToShow::AfterEpisodeVariable);
    // The episode with id 1 starts from 0 even where it lists the variable. A variable that
    // statsToShow lacks starts from 0 as well.
    if (part.id == 1 || shown == part.statsToShow.end()) return 0;
    return GlobalValues::ReadInt(shown->BeforeEpisodeVariable);
}
