/*
 * Turns the comma-separated stat lists of a choice into rows and shows them for two seconds.
 * Preview publishes the rows with empty icons, then starts the loading that writes the icons in
 * one after another. When the timer runs out the rows are hidden and the info button becomes
 * usable, which from then on toggles them.
 */
#include "screens/choices/looks/CustomizationInfoView.h"

#include "services/catalogue/NovelsStatsService.h"

namespace {

constexpr double kPreviewSeconds = 2;

QVariantList StatRows(const NovelsStatsService& stats, const QStringList& ids, const QStringList& values) {
    QVariantList rows;
    for (int index = 0; index < ids.size(); ++index) {
        const StatIncreaseDataItem* stat = stats.FindByType(ids[index]);
        const std::optional<int> value = ParseInt(values.value(index));
        // The repeat test looks at the ids, not at the rows made so far. Ids `a,b,a` with values
        // `1,2,3` give two rows, a with 1 and b with 2, since the second `a` is first found at
        // index 0.
        if (!stat || !value || ids.indexOf(ids[index]) < index) continue;
        rows.append(
            QVariantMap{{"statType", stat->statType},
                        {"value", *value},
                        {"icon", QString()},
                        {"color", stat->textColor.ToQColor()},
                        {"outline", stat->particleColor ? stat->particleColor->colorKeys.first().color.ToQColor()
                                                        : QColor(Qt::transparent)}});
    }
    return rows;
}

}  // namespace

void CustomizationInfoView::Preview(const AddChoiceData& data) {
    // Otherwise the timer of the page before could run out during this preview and hide it early.
    _autoHide.Stop();
    _visible =
        !data.AffectedStats.isEmpty() && !data.AffectedStatsValues.isEmpty() && !data.AffectedStatsText.isEmpty();
    _buttonShown = _visible;
    if (_visible) {
        _title = data.AffectedStatsText;
        _stats = StatRows(_settings, data.AffectedStats.split(','), data.AffectedStatsValues.split(','));
        emit statsChanged();
        // Must follow the assignment of `_stats`, whose rows it walks through. It is not awaited,
        // so the timer starts without waiting for icons.
        ShowIconsAsync();
        _autoHide.Once(kPreviewSeconds, [this] {
            _buttonInteractable = true;
            _visible = false;
            emit changed();
        });
    } else {
        _buttonInteractable = false;
    }
    emit changed();
}

// Icons already loaded come at once; those of the page shown before are dropped.
Task<> CustomizationInfoView::ShowIconsAsync() {
    const auto request = _iconRequest.Renew();
    for (int index = 0; index < _stats.size(); ++index) {
        const QString type = _stats[index].toMap().value("statType").toString();
        const QString icon = (co_await _settings.GetStatIconAsync(type)).url;
        // Checked before the row is touched: during the wait a newer preview may have put in fewer
        // rows, and `index` could lie past their end.
        if (request.IsCancelled()) co_return;
        QVariantMap row = _stats[index].toMap();
        row.insert("icon", icon);
        _stats[index] = row;
        emit statsChanged();
    }
}

void CustomizationInfoView::OnInfoPressed() {
    _visible = !_visible;
    emit changed();
}
