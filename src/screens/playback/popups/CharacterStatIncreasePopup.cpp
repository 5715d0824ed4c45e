#include "screens/playback/popups/CharacterStatIncreasePopup.h"

#include "services/catalogue/NovelsStatsService.h"

void CharacterStatIncreasePopup::Show(const QString& type, const QString& text, int amount, QColor textColor,
                                      QColor particlesColor, double hideAfter) {
    const StatIncreaseDataItem* stat = _stats.FindByType(type);
    _statText = text;
    _statCounter = Format("{0}{1}", amount > 0 ? "+" : "", amount);
    _statIcon.clear();
    _counterColor = stat ? stat->textColor.ToQColor() : textColor;
    // A stat without a gradient keeps its particles in its own colour.
    _particlesFrom = _particlesTo = stat ? _counterColor : particlesColor;
    if (stat && stat->particleColor) {
        _particlesFrom = stat->particleColor->colorKeys.first().color.ToQColor();
        _particlesTo = stat->particleColor->colorKeys.last().color.ToQColor();
    }
    if (stat) {
        ShowIconAsync(type);
    } else {
        _iconRequest.Renew();  // an icon still on its way belongs to the stat shown before
    }
    ShowFor(hideAfter);
}

// An icon already loaded comes at once; one still loading arrives while the popup shows.
Task<> CharacterStatIncreasePopup::ShowIconAsync(QString type) {
    const auto request = _iconRequest.Renew();
    const QString icon = (co_await _stats.GetStatIconAsync(type)).url;
    if (request.IsCancelled()) co_return;
    if (icon.isEmpty()) Log::Warning(Format("The stat '{0}' has no icon.", type));
    _statIcon = icon;
    emit changed();
}
