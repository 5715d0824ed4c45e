// The social services on the player services they read, over a network that answers when the test says.
#pragma once

#include <nlohmann/json.hpp>

#include "cloud/Clients.h"
#include "core/Log.h"
#include "novel/BuiltInServices.h"
#include "novel/Engine.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/UIManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/catalogue/Catalogue.h"
#include "services/foundation/AppLifecycle.h"
#include "services/foundation/Foundation.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/player/CustomSaves.h"
#include "services/player/Wallet.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/gallery/GalleryService.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "services/social/CommentsService.h"
#include "services/social/SocialProfilesService.h"
#include "support/TestDevice.h"
#include "support/cloud/FakeTransport.h"

// How a task ended: "done", the refusal with the argument it names, the function's error, or another error's message.
template <class T>
QString Outcome(Task<T> task) {
    try {
        // Awaiting rethrows the task's error here. The handlers below are tried from top to
        // bottom, so Error must stay last: above the others it would also catch any kind derived
        // from it.
        Await(std::move(task));
        return "done";
    } catch (const SocialRequestError& refusal) {
        return refusal.argument.isEmpty() ? refusal.Message() : refusal.argument + ": " + refusal.Message();
    } catch (const cloud::Failure& failure) {
        return "function error " + failure.error.name;
    } catch (const Error& error) {
        return error.Message();
    }
}

// Start builds the engine a test works on, LogIn gives the clients a player, and Answer completes
// what the services have asked over the network. Device, network and clients outlive each engine,
// so a restart keeps them and replaces only the services.
class SocialTest : public testing::Test {
protected:
    // A new engine on the same device and network, as at the next launch.
    void Start() {
        engine.reset();
        engine.emplace(device.content);
        ProvideDevice();
        engine->Provide(uis);
        engine->Provide(clients);
        engine->Provide(clients.functions);
        engine->Provide(clients.playFab);
        engine->Provide(clients.remoteConfig);
        engine->Provide(clients.time);
        novel::AddBuiltInServices(*engine);
        AddFoundation(*engine);
        AddCatalogue(*engine);
        engine->AddReady<AnalyticsManager, ICurrencyReporter>(engine->Construct<AnalyticsManager>());
        engine->Add<CustomSaves, ICustomSaves>();
        engine->Add<Wallet>();
        engine->Add<PlayerProfileService>();
        engine->Add<AchievementsService>();
        engine->Add<GalleryService>();
        engine->Add<SocialProfilesService>();
        engine->Add<CommentsService>();
        // Read only here, so a test sets it before Start or Restart.
        if (withLeagues) engine->Add<LeaderboardsService>();
        // A request that no rule answers stays open during this wait, so an initialization that
        // depends on one fails here with "the task did not finish".
        Await(engine->InitializeAsync());
    }

    void ProvideDevice() {
        engine->Provide(*device);
        engine->Provide(device->data);
        engine->Provide(device->info);
        engine->Provide(device->preferences);
        engine->Provide(device->terms);
        engine->Provide(device->lifecycle);
        engine->Provide(device->scenes);
    }

    void Restart() {
        // Saved before Start, because Start destroys the engine and the services it holds.
        Await(engine->Get<ICustomSaves>().SaveGlobalAsync(false));
        Start();
    }

    // The reference belongs to the current engine, so fetch it again after a restart.
    SocialProfilesService& Social() { return engine->Get<SocialProfilesService>(); }
    CommentsService& Comments() { return engine->Get<CommentsService>(); }

    // Uses only the clients and the network, so it needs no engine. The player goes into the
    // ticket too: "ADA" gets "ticket-ADA".
    void LogIn(const QByteArray& player = "ADA") {
        clients.playFab.LoginWithCustomID("phone");
        network.Answer("Login", 200,
                       R"({"data": {"PlayFabId": ")" + player + R"(", "SessionTicket": "ticket-)" + player + "\"}}");
    }

    // The payloads of the calls of that function so far.
    QList<Json> Sent(const QString& function) const {
        // The path must end with the slash and the whole name. Calls from before a restart count
        // too, since the network keeps them.
        QList<Json> payloads;
        for (const auto& request : network.Sent()) {
            if (request.url.path().endsWith("/" + function)) payloads << ParseJson(request.body)["data"];
        }
        return payloads;
    }

    // The result is pasted in as JSON text, so a string needs its own quotes. The name only has to
    // occur in the address, so one that begins another function's name fits that one too.
    void Answer(const QString& function, const QByteArray& result) {
        network.Answer("/" + function, 200, R"({"result": )" + result + "}");
    }

    static cloud::Settings Everywhere(const QString& address) {
        cloud::Settings settings;
        settings.PointAllAt(QUrl(address));
        return settings;
    }

    // The leagues hear of every confirmed experience grant, which then waits for their answer.
    bool withLeagues = false;
    // Declared first, so it exists before the other members are constructed and is destroyed after
    // them.
    Log::Collector log;
    ScratchFolder configs;
    TestDevice device{{configs.Path()}};
    FakeTransport network;
    cloud::Clients clients{network, Everywhere("http://backend"), device->data};
    novel::UIRegistry uis;
    // Declared last, so it is destroyed before everything provided to it. Empty until Start.
    std::optional<novel::Engine> engine;
};
