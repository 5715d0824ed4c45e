// Loads the large parts of layered characters by name. A template stays loaded, also across resets, until it is
// released.
#pragma once

#include "novel/Service.h"
#include "novel/actors/layered/LayerTemplate.h"
#include "novel/resources/ResourceLoader.h"

namespace novel {

struct BigPrefabConfiguration {
    static constexpr auto kName = "BigPrefabConfiguration";
    static constexpr auto DefaultPathPrefix = "BigPrefabs";
    LoaderConfiguration Loader{DefaultPathPrefix};
    JSON_MEMBERS(Loader)
};

class BigPrefabService : public Service {
    Q_OBJECT
public:
    using Prefab = std::shared_ptr<const LayerTemplate>;

    BigPrefabService(Content& content, const BigPrefabConfiguration& configuration);

    // Null when there is no such template. Fails for one that is unreadable.
    Task<Prefab> GetPrefabAsync(QString prefabName);
    // Null unless it is loaded now.
    Prefab GetPrefab(const QString& prefabName) const { return _loaded.value(prefabName); }
    // Runs one whole load and keeps nothing.
    Task<> PreloadAndCache(QString prefabName);

    // What was made from a template outlives it.
    void ReleaseSingle(const QString& name) { _loaded.remove(name); }
    void ReleaseResources() { _loaded.clear(); }

    void DestroyService() override { ReleaseResources(); }

private:
    QString _folder;
    ResourceLoader _loader;
    QHash<QString, Prefab> _loaded;
};

}  // namespace novel
