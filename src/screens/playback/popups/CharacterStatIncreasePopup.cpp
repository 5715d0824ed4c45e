#include "screens/playback/popups/CharacterStatIncreasePopup.h"

#include "services/catalogue/NovelsStatsService.h"

void CharacterStatIncreasePopup::Show(const QString& type, const QString& text, int amount, QColor textColor,
                                      QColor particlesColor, double hideAfter) {
    const StatIncreaseDataItem* stat = _stats.FindByType(type);
    _statText = text;
    _statCounter = Format("{0}{1}", amount > 0 ? "+" : "", amount);
    _statIcon = stat ? _stats.GetStatIcon(type).url : QString();
    _counterColor = stat ? stat->textColor.ToQColor() : textColor;
    _particlesFrom = stat ? stat->particleColor.colorKeys.first().color.ToQColor() : particlesColor;
    _particlesTo = stat ? stat->particleColor.colorKeys.last().color.ToQColor() : particlesColor;
    if (stat && _statIcon.isEmpty()) Log::Warning(Format("The stat '{0}' has no icon.", type));
    ShowFor(hideAfter);
}
