/*
 * Joins the parts of a run while the Game is being constructed. The engine is first given the
 * device and the cloud clients, which the constructors of services and screens may ask for, and
 * then the UI registry and the debug console. After that the features add themselves, one call
 * each, to the engine, the registry or both. The order of those calls carries meaning: it sets the
 * start order within a phase, the order of the managed UIs and the order in which start popups are
 * offered. A new feature therefore needs a chosen place, not just the end of the list.
 */
#include "app/Wiring.h"

#include "app/Game.h"
#include "app/Online.h"
#include "novel/BuiltInServices.h"
#include "novel/actors/printers/ContinueInput.h"
#include "novel/uis/ContinueInputUI.h"
#include "screens/account/AccountScreens.h"
#include "screens/achievements/Achievements.h"
#include "screens/ads/AdScreens.h"
#include "screens/bonus/Bonus.h"
#include "screens/choices/ChoiceHandlers.h"
#include "screens/comments/rows/Rows.h"
#include "screens/currency/Currency.h"
#include "screens/debug/DebugScreens.h"
#include "screens/ending/Ending.h"
#include "screens/episode/EpisodeScreens.h"
#include "screens/events/Events.h"
#include "screens/gallery/Gallery.h"
#include "screens/hearts/Hearts.h"
#include "screens/home/Home.h"
#include "screens/insights/Insights.h"
#include "screens/leagues/LeagueScreens.h"
#include "screens/onboarding/Onboarding.h"
#include "screens/playback/Playback.h"
#include "screens/profile/editor/ProfileEditor.h"
#include "screens/profile/experience/ExperienceBar.h"
#include "screens/profile/followers/Followers.h"
#include "screens/profile/own/OwnProfile.h"
#include "screens/profile/public/PublicProfiles.h"
#include "screens/quiz/Quiz.h"
#include "screens/referral/Referral.h"
#include "screens/rewards/Rewards.h"
#include "screens/settings/SettingsScreens.h"
#include "screens/settings/mail/MailLinks.h"
#include "screens/shared/SharedScreens.h"
#include "screens/start/Start.h"
#include "screens/startpopups/StartPopupScreens.h"
#include "screens/tutorial/Tutorial.h"
#include "screens/wheel/Wheel.h"
#include "services/abtests/AbTests.h"
#include "services/account/Account.h"
#include "services/ads/Ads.h"
#include "services/analytics/Analytics.h"
#include "services/backend/Backend.h"
#include "services/catalogue/Catalogue.h"
#include "services/foundation/Foundation.h"
#include "services/leagues/Leagues.h"
#include "services/messages/Messages.h"
#include "services/player/Player.h"
#include "services/progress/Progress.h"
#include "services/social/Social.h"
#include "ui/widgets/Widgets.h"

namespace {

// What the constructors of services and screens may ask for, besides services and configurations.
void ProvideDevice(novel::Engine& engine, device::Device& device) {
    engine.Provide(device);
    // The members are provided beside the whole device, so that a constructor can ask for just the
    // one it works with.
    engine.Provide(device.data);
    engine.Provide(device.info);
    engine.Provide(device.clipboard);
    engine.Provide(device.links);
    engine.Provide(device.browser);
    engine.Provide(device.audio);
    engine.Provide(device.reachability);
    engine.Provide(device.preferences);
    engine.Provide(device.terms);
    engine.Provide(device.lifecycle);
    engine.Provide(device.sharing);
    engine.Provide(device.notificationPermission);
    engine.Provide(device.adverts);
    engine.Provide(device.scenes);
    engine.Provide(device.appLinks);
}

// Making Online can start the backend inside the game and can throw, which then ends the
// construction of the Game. It is made through Own so that the clients, and that backend, are
// still there while the engine is destroyed.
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
    // The client is the receiver, so Qt drops the connection when the client is destroyed, which
    // happens before the device goes. Connecting here, during construction, means the link is in
    // place before the program starts listening for links from other processes.
    QObject::connect(&game.Device().appLinks, &device::AppLinks::OnDeepLinkActivated, &clients.appsFlyer,
                     &cloud::AppsFlyerClient::OpenLink);
}

}  // namespace

// Called from the body of Game's constructor, when all the members reached here exist. Calling it
// from a member's initializer would hand out references to members not yet constructed.
void Wire(Game& game) {
    novel::Engine& engine = game.Engine();
    novel::UIRegistry& uis = game.UIs();
    device::Device& device = game.Device();
    ProvideDevice(engine, device);
    ProvideCloud(game);
    engine.Provide(uis);
    engine.Provide(game.Console());
    engine.Provide(game.Console().Log());
    game.Overlays().AddInFront(game.Console());

    // Services of one start-up phase start in this order, and the managed UIs are made and started in it.
    novel::AddBuiltInServices(engine);
    // The phase counts before the position: moving a call changes the start order only among
    // services of the same phase. A service that relies on another of its phase having started
    // must be added after it.
    AddFoundation(engine);
    AddCatalogue(engine);
    AddAbTests(engine);
    AddPlayer(engine);
    AddAnalytics(engine);
    // Empty in an ordinary start; otherwise the notification's id or "next", passed on just as it
    // was typed.
    AddMessages(engine, game.Options().notification);
    AddAds(engine);
    AddBackend(engine);
    // The link that opened the game goes two ways: to the account feature here, and to the cloud
    // clients through Online's constructor.
    AddAccount(engine, game.Options().appLink);
    AddAccountScreens(engine, uis, game.Overlays());
    AddChoiceHandlers(engine);
    AddLeagues(engine);
    AddProgress(engine);
    AddSocial(engine);
    AddWidgets(engine, uis);
    AddSharedScreens(engine, uis);
    AddCommentRows(engine);
    // Calls that get the registry without the engine can only add to the UIs, so their place
    // matters for the order of screens and not directly for that of services.
    AddEpisodeScreens(uis);
    AddEnding(uis);
    AddInsights(uis);
    AddHearts(uis);
    // The first of the start popups.
    AddEvents(uis);
    AddPlayback(engine, uis, device.scenes);
    AddGallery(uis);
    AddReferral(uis);
    AddLeagueScreens(uis);
    AddRewards(uis);
    // The second of the start popups. The whole sequence is events, special bonus, free diamonds,
    // quiz, then rate-us and storage, so moving this call above AddEvents or below AddFreeDiamonds
    // changes what a player is offered first.
    AddSpecialBonus(engine, uis);
    AddAchievements(uis);
    AddOwnProfile(uis);
    AddProfileEditor(uis);
    AddPublicProfile(uis);
    AddFollowers(uis);
    AddExperienceBar(uis);
    AddHome(uis, device.scenes);
    AddStart(engine, device, uis, game.Overlays());
    AddOnboarding(engine, game.Overlays());
    AddTutorial(uis);
    AddAdScreens(engine, game.Overlays());
    AddWheel(uis);
    AddCurrency(uis);
    AddMailLinks(engine);
    AddSettingsScreens(uis);
    AddDebugScreens(engine, uis, game.Console());
    // The start popups, in the order they are offered, after the special bonus.
    AddFreeDiamonds(uis);
    AddQuiz(uis);
    AddRateUsAndStoragePopups(uis);
    // Last, since it watches whether any other covers the story.
    uis.Add<novel::ContinueInputUI>();
}
