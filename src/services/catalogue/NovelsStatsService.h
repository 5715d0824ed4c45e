// The stats that stories count, and their icons.
#pragma once

#include "services/foundation/Gradient.h"
#include "services/foundation/ServiceWithCloudConfig.h"

struct StatIncreaseDataItem {
    // The key by which stories and choices name the stat, and the name of its icon.
    QString statType;
    std::optional<Gradient> particleColor = Gradient();
    Color textColor;
    QString variableName;
    QString statAlias;
    int statMaxValue = 0;
    JSON_MEMBERS(statType, particleColor, textColor, variableName, statAlias, statMaxValue)
};

struct NovelsStatsConfiguration {
    static constexpr auto kName = "NovelsStatsConfiguration";
    static constexpr auto DefaultPathPrefix = "StatIcons";
    QList<StatIncreaseDataItem> statIncreaseDataItems;
    JSON_MEMBERS(statIncreaseDataItems)
};

class NovelsStatsService : public ServiceWithCloudConfig<NovelsStatsConfiguration> {
    Q_OBJECT
public:
    NovelsStatsService(NovelsStatsConfiguration& configuration, CloudConfigHolderService& delivery,
                       const Content& content)
        : ServiceWithCloudConfig(configuration, delivery),
          _icons(content, NovelsStatsConfiguration::DefaultPathPrefix) {}

    Task<> InitializeServiceAsync() override;

    // The first match; null when there is none.
    const StatIncreaseDataItem* FindByType(const QString& statType) const;
    const StatIncreaseDataItem* FindByVariable(const QString& variableName) const;

    Task<novel::Picture> GetStatIconAsync(const QString& iconAlias) { return _icons.LoadPictureAsync(iconAlias); }
    // Every icon is loaded once the service is initialised.
    novel::Picture GetStatIcon(const QString& iconAlias) const { return _icons.LoadedPicture(iconAlias); }

private:
    const StatIncreaseDataItem* Find(QString StatIncreaseDataItem::* field, const QString& value) const;

    novel::ResourceLoader _icons;
};
