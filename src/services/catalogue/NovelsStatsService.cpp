/*
 * Finds a stat's record in the configuration by one of its text fields, and loads the icons ahead
 * so that they can later be taken without waiting.
 */
#include "services/catalogue/NovelsStatsService.h"

Task<> NovelsStatsService::InitializeServiceAsync() {
    co_await ServiceWithCloudConfig::InitializeServiceAsync();
    co_await _icons.PreloadPicturesAsync(_icons.List(Content::kPictureEndings));
}

const StatIncreaseDataItem* NovelsStatsService::FindByType(const QString& statType) const {
    return Find(&StatIncreaseDataItem::statType, statType);
}

const StatIncreaseDataItem* NovelsStatsService::FindByVariable(const QString& variableName) const {
    return Find(&StatIncreaseDataItem::variableName, variableName);
}

const StatIncreaseDataItem* NovelsStatsService::Find(QString StatIncreaseDataItem::* field,
                                                     const QString& value) const {
    const auto& stats = Configuration().statIncreaseDataItems;
    const auto found = std::ranges::find(stats, value, field);
    // The pointer leads into the configuration's own list, so it is good only while that list
    // stays unchanged.
    return found == stats.end() ? nullptr : &*found;
}
