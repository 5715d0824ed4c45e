/*
 * Carries out the commands that save the story, load and release large prefabs and show hunt
 * hearts. Loading happens in the preload step alone, while the other commands act when the story
 * reaches them.
 */
#include "screens/playback/commands/StoryCommands.h"

#include "core/Clock.h"
#include "novel/Engine.h"
#include "novel/actors/layered/BigPrefabService.h"
#include "novel/state/StateManager.h"
#include "novel/uis/Navigator.h"
#include "screens/hearts/GameplayHeartHunt.h"
#include "services/player/ICustomSaves.h"
#include "services/progress/events/HeartHuntService.h"

Task<> CustomSaveCommand::ExecuteAsync(novel::CommandContext) {
    constexpr double kSaveDelay = 0.35;
    // Not the command's own token: a story that is only stopped still saves.
    CancellationSource stateReplaced;
    // Owns both connections: they end when it is destroyed together with the coroutine.
    const QObject listener;
    for (const auto signal : {&novel::StateManager::OnResetStarted, &novel::StateManager::OnGameLoadStarted}) {
        QObject::connect(&novel::Get<novel::StateManager>(), signal, &listener,
                         [stateReplaced]() mutable { stateReplaced.Cancel(); });
    }
    // Keeps hold of the engine that was current when the command began, and turns null if that
    // engine is destroyed during the wait.
    const QPointer engine = &novel::Engine::Current();
    co_await Delay(kSaveDelay, stateReplaced.Token());
    if (engine) engine->Get<ICustomSaves>().SaveAsync();
}

Task<> LoadPrefab::PreloadAsync() {
    if (PrefabName.IsDynamic()) co_return;
    auto& prefabs = novel::Get<novel::BigPrefabService>();
    if (ToCache.Get()) {
        co_await prefabs.PreloadAndCache(PrefabName.Get());
    } else {
        co_await prefabs.GetPrefabAsync(PrefabName.Get());
    }
}

// Describes what PreloadAsync will do: an empty text for no work, no value when the caching mode
// is not known beforehand, and otherwise mode and name. The same prefab thus gives "cached Forest"
// or "kept Forest", which are different loads.
std::optional<QString> LoadPrefab::Preloaded() const {
    if (PrefabName.IsDynamic()) return QString();
    if (ToCache.IsDynamic()) return std::nullopt;
    return (ToCache.Get() ? "cached " : "kept ") + PrefabName.Get();
}

Task<> UnloadPrefab::ExecuteAsync(novel::CommandContext) {
    novel::Get<novel::BigPrefabService>().ReleaseSingle(PrefabName.Get());
    co_return;
}

Task<> ShowHeartCommand::ExecuteAsync(novel::CommandContext) {
    const int heartId = HeartId.Get();
    if (!novel::Get<HeartHuntService>().HeartAvailable(heartId)) co_return;
    const novel::Navigator& navigator = novel::Get<novel::Navigator>();
    GameplayHeartHunt* heart = navigator.Find<GameplayHeartHunt>();
    if (!heart) co_return;
    // The id is set first, so that the heart is already the right one when it appears.
    heart->SetHeartViewId(heartId);
    heart->Show();
}
