#include "screens/choices/looks/CustomizationInfoView.h"

#include "services/catalogue/NovelsStatsService.h"

namespace {

constexpr double kPreviewSeconds = 2;

QVariantList StatRows(const NovelsStatsService& stats, const QStringList& ids, const QStringList& values) {
    QVariantList rows;
    for (int index = 0; index < ids.size(); ++index) {
        const StatIncreaseDataItem* stat = stats.FindByType(ids[index]);
        const std::optional<int> value = ParseInt(values.value(index));
        if (!stat || !value || ids.indexOf(ids[index]) < index) continue;
        rows.append(QVariantMap{{"statType", stat->statType},
                                {"value", *value},
                                {"icon", stats.GetStatIcon(stat->statType).url},
                                {"color", stat->textColor.ToQColor()},
                                {"outline", stat->particleColor.colorKeys.first().color.ToQColor()}});
    }
    return rows;
}

}  // namespace

void CustomizationInfoView::Preview(const AddChoiceData& data) {
    _autoHide.Stop();
    _visible =
        !data.AffectedStats.isEmpty() && !data.AffectedStatsValues.isEmpty() && !data.AffectedStatsText.isEmpty();
    _buttonShown = _visible;
    if (_visible) {
        _title = data.AffectedStatsText;
        _stats = StatRows(_settings, data.AffectedStats.split(','), data.AffectedStatsValues.split(','));
        emit statsChanged();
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

void CustomizationInfoView::OnInfoPressed() {
    _visible = !_visible;
    emit changed();
}
