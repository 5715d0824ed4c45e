// Loads the large parts of layered characters by name. A template stays loaded, also across resets and changes of
// scene, until it is released. It also keeps a list of the instances made from templates, so that those nothing shows
// can be released on request; the game itself never asks, and a part stays with its character.
#pragma once

#include <QPointer>

#include "novel/Service.h"
#include "novel/actors/layered/LayerTemplate.h"
#include "novel/actors/layered/PrefabInstance.h"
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
    // Loads them side by side. Fails when any of them fails.
    Task<> PreloadPrefabsAsync(QStringList prefabs);

    // What was made from a template outlives it.
    void ReleaseSingle(const QString& name) { _loaded.remove(name); }
    void ReleaseResources() { _loaded.clear(); }

    void DestroyService() override { ReleaseResources(); }

    // One that is deleted leaves the list by itself.
    void AddInstance(PrefabInstance& instance) { _instances.emplace_back(&instance); }
    // Destroys every instance that shows nothing, and unloads the template it came from.
    void ReleaseUnusedCharacterInstances();

private:
    QString _folder;
    ResourceLoader _loader;
    QHash<QString, Prefab> _loaded;
    std::vector<QPointer<PrefabInstance>> _instances;
};

}  // namespace novel
