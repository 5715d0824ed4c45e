// The moving backgrounds of the loading screen, loaded on demand from AnimatedCovers/<loadingCoverAlias>.json.
#pragma once

#include <QVariantMap>

#include "services/foundation/ServiceWithCloudConfig.h"

// {"template": "Name", ...}: which of the loading screen's components draws the cover, and the values it is given.
struct CoverTemplate {
    QString name;
    QVariantMap data;
};

struct AnimatedCoversConfiguration {
    static constexpr auto kName = "AnimatedCoversConfiguration";
    static constexpr auto DefaultPathPrefix = "AnimatedCovers";
    // It has no members.
    void VisitMembers(auto&& visitor) const { visitor(""); }
};

class AnimatedCoversService : public ServiceWithCloudConfig<AnimatedCoversConfiguration> {
    Q_OBJECT
public:
    AnimatedCoversService(AnimatedCoversConfiguration& configuration, CloudConfigHolderService& delivery,
                          const Content& content)
        : ServiceWithCloudConfig(configuration, delivery),
          _loader(content, AnimatedCoversConfiguration::DefaultPathPrefix) {}

    // Nothing when the story has no animated cover; an unreadable one is also logged.
    Task<std::optional<CoverTemplate>> GetCoverTemplateAsync(QString name);
    void ReleaseResourcesWithException(const QString& exceptCover, bool releaseBillboardCovers);

private:
    novel::ResourceLoader _loader;
    QHash<QString, CoverTemplate> _loaded;
};
