/*
 * Caches parsed layer templates by name and hands them out as shared pointers, so a release drops
 * only the cache's own hold. The preloads go through GetPrefabAsync, which asks the loader only
 * when the name is not cached.
 */
#include "novel/actors/layered/BigPrefabService.h"

namespace novel {

// `_folder` is declared before `_loader`, so it is ready when the loader is built from it.
BigPrefabService::BigPrefabService(Content& content, const BigPrefabConfiguration& configuration)
    : _folder(configuration.Loader.PathPrefix), _loader(content, _folder) {}

Task<BigPrefabService::Prefab> BigPrefabService::GetPrefabAsync(QString prefabName) {
    if (const Prefab loaded = GetPrefab(prefabName)) co_return loaded;
    const auto json = co_await _loader.LoadDataAsync(prefabName, "json");
    if (!json) co_return nullptr;
    // Another request for it may have finished meanwhile.
    if (!_loaded.contains(prefabName)) {
        const auto parsed = LayerTemplate::Parse(*json, JoinPath(_folder, prefabName));
        _loaded.insert(prefabName, std::make_shared<const LayerTemplate>(parsed));
    }
    // Read back from the cache, so requests that overlapped share one template.
    co_return GetPrefab(prefabName);
}

Task<> BigPrefabService::PreloadAndCache(QString prefabName) {
    co_await GetPrefabAsync(prefabName);
    // Also drops a template that was cached before this call.
    ReleaseSingle(prefabName);
}

Task<> BigPrefabService::PreloadPrefabsAsync(QStringList prefabs) {
    std::vector<Task<Prefab>> loads;
    // A missing template gives null, which is not a failure here.
    for (const QString& name : prefabs) loads.push_back(GetPrefabAsync(name));
    co_await WhenAll(std::move(loads));
}

void BigPrefabService::ReleaseUnusedCharacterInstances() {
    // Each instance decides for itself: of two made from one template, the one still shown stays listed.
    std::erase_if(_instances, [this](const QPointer<PrefabInstance>& instance) {
        if (!instance) return true;
        if (instance->IsShown()) return false;
        instance->Destroy();
        // The object name serves as the template's name and is read after Destroy, so the instance
        // must outlast that call.
        ReleaseSingle(instance->objectName());
        return true;
    });
}

}  // namespace novel
