#include "app/Wiring.h"

#include "app/Game.h"
#include "app/Online.h"
#include "device/Notifications.h"
#include "novel/BuiltInServices.h"
#include "novel/actors/printers/ContinueInput.h"
#include "novel/actors/stage/CharacterManager.h"
#include "novel/script/ScriptManager.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/Navigator.h"
#include "screens/account/ActiveSessionAlert.h"
#include "screens/account/DataDifferenceAlert.h"
#include "screens/account/DataPriorityUI.h"
#include "screens/account/SignInSheet.h"
#include "screens/choices/ChoiceHandlers.h"
#include "screens/currency/NotEnoughPopup.h"
#include "screens/ending/FinalStoryUI.h"
#include "screens/episode/EpisodeScreenUI.h"
#include "screens/gallery/GalleryArtViewPopup.h"
#include "screens/gallery/GalleryPopup.h"
#include "screens/home/MainMenuUI.h"
#include "screens/home/navigation/HomeUI.h"
#include "screens/insights/InsightProgressUI.h"
#include "screens/insights/InsightsUI.h"
#include "screens/playback/Playback.h"
#include "screens/shared/ConfirmationUI.h"
#include "screens/shared/loading/LoadingPanel.h"
#include "screens/shared/stats/StatsUI.h"
#include "screens/start/ConnectionChecker.h"
#include "screens/start/NoInternetConnectionPopup.h"
#include "screens/start/StartUI_Load.h"
#include "screens/start/Starter.h"
#include "screens/tutorial/TutorialUI.h"
#include "services/abtests/AbTestsService.h"
#include "services/account/FacebookManager.h"
#include "services/account/GoogleAuthService.h"
#include "services/account/PlayFabDataService.h"
#include "services/analytics/PlayerIdentityService.h"
#include "services/analytics/StorySenders.h"
#include "services/analytics/TimersEvent.h"
#include "services/backend/FirebaseDatabaseService.h"
#include "services/backend/GamingService.h"
#include "services/backend/StoryLikes.h"
#include "services/catalogue/AnimatedCoversService.h"
#include "services/catalogue/CoverServices.h"
#include "services/catalogue/NovelsStatsService.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/AppLifecycle.h"
#include "services/foundation/FirebaseDependencies.h"
#include "services/foundation/RemoteConfigManagerFirebase.h"
#include "services/foundation/UILocalizationService.h"
#include "services/foundation/ValidDateTime.h"
#include "services/messages/FirebaseMessageReceiver.h"
#include "services/messages/RequestNotifications.h"
#include "services/player/CustomSaves.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/PlayerSession.h"
#include "services/player/SlotValidator.h"
#include "services/player/Wallet.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/events/DailyTasksService.h"
#include "services/progress/events/FreeWeekendsService.h"
#include "services/progress/events/HeartHuntService.h"
#include "services/progress/gallery/GalleryService.h"
#include "services/progress/insights/ZodiacInsightsService.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "ui/stage/Stage.h"
#include "ui/story/EngineTypes.h"
#include "ui/widgets/ToastUI.h"

namespace {

// What the constructors of services and screens may ask for, besides services and configurations.
void ProvideDevice(novel::Engine& engine, device::Device& device) {
    engine.Provide(device);
    engine.Provide(device.data);
    engine.Provide(device.info);
    engine.Provide(device.clipboard);
    engine.Provide(device.links);
    engine.Provide(device.audio);
    engine.Provide(device.reachability);
    engine.Provide(device.preferences);
    engine.Provide(device.terms);
    engine.Provide(device.lifecycle);
    engine.Provide(device.sharing);
    engine.Provide(device.notificationPermission);
    engine.Provide(device.scenes);
}

void ProvideCloud(Game& game) {
    cloud::Clients& clients = game.Own<Online>(game.Options(), game.Device().content, game.Device().data).Clients();
    novel::Engine& engine = game.Engine();
    engine.Provide(clients);
    engine.Provide(clients.settings);
    engine.Provide(clients.playFab);
    engine.Provide(clients.functions);
    engine.Provide(clients.database);
    engine.Provide(clients.remoteConfig);
    engine.Provide(clients.time);
    engine.Provide(clients.accounts);
    engine.Provide(clients.push);
    engine.Provide(clients.amplitude);
    engine.Provide(clients.appsFlyer);
}

// The ready-made ones serve the start screen, before the engine runs.
void AddFoundation(novel::Engine& engine) {
    constexpr int kFirst = std::numeric_limits<int>::min();
    engine.AddReady(engine.Construct<AppLifecycle>());
    engine.AddReady(engine.Construct<FirebaseDependencies>());
    engine.AddReady<RemoteConfigManagerFirebase, IRemoteConfigManager>(engine.Construct<RemoteConfigManagerFirebase>());
    engine.Add<CloudConfigHolderService>({.priority = kFirst + 10, .doNotReset = true});
    engine.Add<ValidDateTime>({.priority = kFirst + 11});
    engine.Add<UILocalizationService>();
}

void AddCatalogue(novel::Engine& engine) {
    engine.Add<StoriesStateService>();
    engine.Add<NovelCoversService>();
    engine.Add<RoundedCoversLoader>();
    engine.Add<AnimatedCoversService>();
    engine.Add<NovelsStatsService>();
    engine.Add<AbTestsService>({.priority = std::numeric_limits<int>::max(), .doNotReset = true});
}

void AddPlayer(novel::Engine& engine) {
    engine.AddReady(engine.Construct<PlayerSession>());
    engine.Add<CustomSaves, ICustomSaves>();
    engine.Add<Wallet>();
    engine.Add<SlotValidator>();
    engine.Add<EpisodeStarter>();
}

void AddAnalytics(novel::Engine& engine) {
    engine.AddReady(engine.Construct<PlayerIdentity>());
    engine.AddReady<AnalyticsManager, ICurrencyReporter>(engine.Construct<AnalyticsManager>());
    engine.AddReady<TimersEvent, ILoadingTimer>(engine.Construct<TimersEvent>());
    engine.Add<PlayerIdentityService>({.priority = -7});
    engine.Add<StoryDropoutAnalytics>();
}

void AddMessages(Game& game) {
    novel::Engine& engine = game.Engine();
    device::Device& device = game.Device();
    engine.Provide(game.Own<device::Notifications>(device.data, device.lifecycle, device.notificationPermission,
                                                   game.Options().notification));
    engine.AddReady<FirebaseMessageReceiver, IMessageReceiver, IPushData>(engine.Construct<FirebaseMessageReceiver>());
    engine.Add<LocalNotificationsService, IRetentionReminders>({.priority = 10});
    engine.Add<RequestNotifications>({.priority = 10});
}

void AddAccount(Game& game) {
    novel::Engine& engine = game.Engine();
    auto& secrets = game.Own<device::SecretStore>(game.Device().data);
    auto& accounts = game.Own<LocalAccounts>(engine.Get<cloud::AccountsClient>(), secrets);
    engine.Provide(secrets);
    engine.Provide(accounts);
    engine.Provide(game.Own<AppLink>(game.Options().appLink));

    engine.Add<FirebaseFunctionsService, IFirebaseFunctionsService, ITopCharts, IStoryOpenCounter>(
        {.priority = -13, .doNotReset = true});
    engine.Add<GoogleAuthService>({.priority = -12, .doNotReset = true});
    engine.Add<FacebookManager>({.priority = -10, .doNotReset = true});
    engine.Add<PlayFabService, IPlayerAccount>({.priority = -9, .doNotReset = true});
    engine.Add<PlayFabDataService, IGlobalSaveUploader>({.priority = -8, .doNotReset = true});
    engine.Add<GamingService>({.priority = -2});
    engine.Add<FirebaseDatabaseService>();
    engine.Add<StoryLikes>();
    engine.WhenInitialized(&engine, [&engine] {
        auto& identity = engine.Get<PlayerIdentityService>();
        QObject::connect(&engine.Get<PlayFabDataService>(), &PlayFabDataService::OnDataUpdated, &identity,
                         [&identity] { identity.RefreshAfterPlayFabAccountChangeAsync(); });
    });

    auto& differenceAlert = game.Own<DataDifferenceAlert>();
    engine.Provide<IDataDifferenceAlert>(differenceAlert);
    game.Overlays().Add(differenceAlert);
    game.Overlays().Add(game.Own<SignInSheet>(accounts));
    game.Overlays().Add(game.Own<ActiveSessionAlert>(engine.Get<IMessageReceiver>(), game.Device().lifecycle));
    game.UIs().Add<DataPriorityUI>();
}

void AddProgress(novel::Engine& engine) {
    engine.Add<PlayerProfileService>();
    engine.Add<AchievementsService>();
    engine.Add<GalleryService>();
    engine.Add<ZodiacInsightsService, IInsightsReset>();
    engine.Add<DailyTasksService>();
    engine.Add<FreeWeekendsService>();
    engine.Add<HeartHuntService>();
}

void AddServices(Game& game) {
    novel::Engine& engine = game.Engine();
    engine.Provide(game.UIs());
    novel::AddBuiltInServices(engine);
    AddFoundation(engine);
    AddCatalogue(engine);
    AddPlayer(engine);
    AddAnalytics(engine);
    AddMessages(game);
    AddAccount(game);
    AddChoiceHandlers(engine);
    AddProgress(engine);
}

void AddEpisodeScreens(novel::UIRegistry& uis) {
    uis.Add<ToastUI>();
    uis.Add<LoadingPanel>({"LoadingPanel", "LoadingUI"});
    uis.Add<RestartConfirmationPanel>();
    uis.Add<StatsUI>();
    uis.Add<EpisodeScreenUI>();
    uis.Add<FinalStoryUI>();
    uis.Add<InsightsUI>();
    uis.Add<InsightProgressUI>();
}

// After all other screens: as it starts, the home screen may open a story or resume an episode.
void AddHomeScreens(novel::UIRegistry& uis) {
    uis.Add<GalleryArtViewPopup>();
    uis.Add<GalleryPopup>();
    uis.Add<HomeUI>();
    uis.Add<MainMenuUI>();
}

void AddScenes(Game& game) {
    device::Scenes& scenes = game.Device().scenes;
    scenes.Register("Start", [&game] {
        RunStarter(game.Engine(), game.Device());
        game.Overlays().Add(game.Own<ConnectionChecker>(game.Engine(), game.Device().reachability));
        return game.Engine().Construct<StartUI_Load>();
    });
    game.UIs().Add<NoInternetConnectionPopup>();
    game.UIs().Add<TutorialUI>();
    game.UIs().Add<NotEnoughPopup>();
    scenes.Register("Home");
    scenes.Register("Game", [&game] { return game.Engine().Construct<ui::Stage>(); });
}

void AddStoryUIs(novel::UIRegistry& uis) {
    uis.Add<novel::ContinueInputUI>();
    uis.Add<ConfirmationUI>();
}

}  // namespace

void Wire(Game& game) {
    ProvideDevice(game.Engine(), game.Device());
    ProvideCloud(game);
    AddServices(game);
    AddEpisodeScreens(game.UIs());
    AddPlayback(game.Engine(), game.UIs());
    AddHomeScreens(game.UIs());
    AddScenes(game);
    AddStoryUIs(game.UIs());
}
