#include "novel/actors/layered/BigPrefabService.h"

#include "novel/actors/stage/BackgroundManager.h"

namespace novel {

BigPrefabService::BigPrefabService(Content& content, const BigPrefabConfiguration& configuration,
                                   BackgroundManager& backgrounds)
    : _folder(configuration.Loader.PathPrefix), _loader(content, _folder) {
    connect(&backgrounds, &BackgroundManager::OnSceneChanged, this, &BigPrefabService::ReleaseUnusedCharacterInstances);
}

Task<BigPrefabService::Prefab> BigPrefabService::GetPrefabAsync(QString prefabName) {
    if (const Prefab loaded = GetPrefab(prefabName)) co_return loaded;
    const auto json = co_await _loader.LoadDataAsync(prefabName, "json");
    if (!json) co_return nullptr;
    // Another request for it may have finished meanwhile.
    if (!_loaded.contains(prefabName)) {
        const auto parsed = LayerTemplate::Parse(*json, JoinPath(_folder, prefabName));
        _loaded.insert(prefabName, std::make_shared<const LayerTemplate>(parsed));
    }
    co_return GetPrefab(prefabName);
}

Task<> BigPrefabService::PreloadAndCache(QString prefabName) {
    co_await GetPrefabAsync(prefabName);
    ReleaseSingle(prefabName);
}

Task<> BigPrefabService::PreloadPrefabsAsync(QStringList prefabs) {
    std::vector<Task<Prefab>> loads;
    for (const QString& name : prefabs) loads.push_back(GetPrefabAsync(name));
    co_await WhenAll(std::move(loads));
}

void BigPrefabService::ReleaseUnusedCharacterInstances() {
    std::erase(_instances, nullptr);
    QStringList released;
    for (const QPointer<PrefabInstance>& instance : _instances) {
        if (instance->IsShown()) continue;
        released.append(instance->objectName());
        instance->Destroy();
        ReleaseSingle(instance->objectName());
    }
    // By name: where two instances share a template, the first of that name leaves the list.
    for (const QString& name : std::as_const(released)) {
        const auto first =
            std::ranges::find(_instances, name, [](const auto& instance) { return instance->objectName(); });
        if (first != _instances.end()) _instances.erase(first);
    }
}

}  // namespace novel
