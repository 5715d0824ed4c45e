/*
 * Reads cover descriptions from JSON and keeps the usable ones by name until they are released. A
 * missing file or one without a template is not remembered, so the next request reads it again.
 */
#include "services/catalogue/AnimatedCoversService.h"

#include <QJsonDocument>

Task<std::optional<CoverTemplate>> AnimatedCoversService::GetCoverTemplateAsync(QString name) {
    if (_loaded.contains(name)) co_return _loaded.value(name);
    const auto bytes = co_await _loader.LoadDataAsync(name, "json");
    if (!bytes) co_return std::nullopt;

    CoverTemplate cover{.data = QJsonDocument::fromJson(*bytes).toVariant().toMap()};
    // Taken out of the map, so that only the component's own values remain in `data`.
    cover.name = cover.data.take("template").toString();
    if (cover.name.isEmpty()) {
        Log::Warning(Format("The animated cover {0} names no template", name));
        co_return std::nullopt;
    }
    _loaded.insert(name, cover);
    co_return cover;
}

void AnimatedCoversService::ReleaseResourcesWithException(const QString& exceptCover, bool releaseBillboardCovers) {
    // keys() returns a copy, so removing entries does not disturb the loop.
    for (const QString& name : _loaded.keys()) {
        if (name != exceptCover && (releaseBillboardCovers || !name.contains("billboard"))) _loaded.remove(name);
    }
}
