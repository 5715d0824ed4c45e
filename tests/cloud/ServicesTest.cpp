// Charts, experience, counters, configuration, push and analytics: the real clients against the real backend.

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "support/cloud/TestBackend.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

// Members are built in this order and destroyed in reverse, so the device goes before the backend
// it talks to, and the clock outlives both. The reference clients points into device, so it must
// stay below it.
class Services : public testing::Test {
protected:
    // Pins the backend's time at 01:00 on 1 March 2030 plus the given days, so day 30 is 31 March
    // at 01:00. The restart follows the change of option, and what was stored before has to
    // survive it, since the charts test counts opens across seven such restarts.
    void SetBackendDay(int day) {
        backend.options.clock = [day] { return std::chrono::sys_days(2030y / 3 / 1) + std::chrono::days(day) + 1h; };
        backend.Restart();
    }

    // Builds an experience request that is valid for the logged-in player, who must therefore have
    // logged in first. The device's own total is 90 in each request, even after the backend's
    // total has moved on, so the later grants show that the backend counts from its own figure.
    cloud::Result<Json> Grant(const char* type, const char* id, int xp, Json changes = Json::object()) {
        Json payload = {{"playerId", clients.playFab.PlayFabId().toStdString()},
                        {"sessionTicket", clients.playFab.SessionTicket().toStdString()},
                        {"isDebugBuild", true},
                        {"clientLifetimeXp", 90},
                        {"eventType", type},
                        {"eventId", id},
                        {"requestedXp", xp}};
        // The changes overwrite members of the same name, which lets a test swap in another player
        // or ticket while the rest of the request stays valid.
        payload.update(changes);
        return Await(clients.functions.Call("grantPlayerExperienceV3", payload));
    }

    Clock clock{Clock::Stepped};
    TestBackend backend;
    CloudDevice device{backend};
    cloud::Clients& clients = device.clients;
};

TEST_F(Services, ChartsRankTheOpensOfTheirPeriodOnTopOfTheSamples) {
    backend.ReplaceContent("backend/seed.json", R"({"stories": [
        {"id": 4, "likes": 0, "dislikes": 0, "opens": {"weekly": 1, "monthly": 1, "allTime": 9}}]})");
    // Day 23 and day 24 lie on either side of the week that ends on day 30, and day 0 and day 1 on
    // either side of the month. Story 3 is opened on day 24 and twice on day 30, story 4 once on
    // day 30.
    for (const auto [day, story] : {std::pair(0, 1), {1, 2}, {23, 2}, {24, 3}, {30, 3}, {30, 4}, {30, 3}}) {
        SetBackendDay(day);
        ASSERT_TRUE(Await(clients.functions.Call("incrementNovelOpenV2", {{"novelId", story}})));
    }
    // Joins the rows in the order of the answer as "story:opens ", so one comparison checks rank,
    // count and limit together.
    const auto chart = [&](const char* period, int limit) {
        std::string rows;
        const auto answer = Await(clients.functions.Call("getTopChartsV2", {{"limit", limit}, {"period", period}}));
        for (const Json& row : answer.Value()) rows += row["novelId"].dump() + ":" + row["opens"].dump() + " ";
        return rows;
    };
    // Days 24 to 30 count. Story 3 has its three opens, story 4 has one on top of the sample's 1,
    // and story 2's last open on day 23 is already too old.
    EXPECT_EQ(chart("weekly", 8), "3:3 4:2 ");
    // Days 1 to 30 count, so story 2 gains both its opens and story 1, opened on day 0, is
    // missing. Stories 2 and 4 tie at 2, and the lower id stands first.
    EXPECT_EQ(chart("monthly", 8), "3:3 2:2 4:2 ");
    // Here nothing is too old: story 4 has the sample's 9 plus its one open, and story 1 comes
    // back with its open of day 0.
    EXPECT_EQ(chart("allTime", 8), "4:10 3:3 2:2 1:1 ");
    EXPECT_EQ(chart("allTime", 1), "4:10 ");
    // The time service must follow the backend's pinned clock, still on day 30, and not the
    // machine's.
    EXPECT_EQ(Await(clients.time.Fetch()).Value(), QDateTime(QDate(2030, 3, 31), QTime(1, 0), Qt::UTC));
}

// The rows of the table build on each other: the total carries over from one to the next, so their
// order matters. With this table levels 1 and 2 cost 100 each, level 3 costs nothing and level 4
// costs 50, which is why a total of 200 goes straight to level 4.
TEST_F(Services, EveryGrantIsAnsweredWithTheTotalsButOnlyAFairNewOneAdds) {
    backend.ReplaceContent("Configs/PlayerProfileConfiguration.json", R"({"expForFinishingAnEpisode": 100, "levelsExp":
        [{"from": 1, "to": 2, "expCount": 100}, {"from": 4, "to": 5, "expCount": 50}]})");
    backend.Restart();
    Await(clients.playFab.LoginWithCustomID("phone"));
    const struct {
        const char *type, *id;
        int requested, total, level;
    } grants[] = {
        {"EpisodeFinished", "a", 10, 100, 2},    // starts from the device's 90
        {"EpisodeFinished", "a", 10, 100, 2},    // a duplicate
        {"EpisodeFinished", "b", 9999, 200, 4},  // at most the configured amount; no range covers level 3
        {"EpisodeFinished", "c", -50, 200, 4},  {"Cheat", "d", 50, 200, 4}, {"DebugGrant", "e", 500, 200, 4},
    };
    int before = 90;
    for (const auto& grant : grants) {
        const Json answer = Grant(grant.type, grant.id, grant.requested).Value();
        SCOPED_TRACE(answer.dump());
        EXPECT_TRUE(answer["success"] == true && answer["authoritative"] == true);
        // The exchange hands back the total before this grant and stores the new one for the next
        // round. The first row expects 100 - 90 = 10 and the duplicate 100 - 100 = 0.
        EXPECT_EQ(answer["addedXp"], grant.total - std::exchange(before, grant.total));
        EXPECT_EQ(answer["lifetimeXpAfter"], grant.total);
        EXPECT_EQ(answer["playerLevelAfter"], grant.level);
    }
    // Both refusals are errors, unlike the grants above that succeed and add nothing. A valid
    // ticket with another player's id is a matter of permission, a ticket that is not genuine one
    // of identity.
    EXPECT_EQ(Grant("EpisodeFinished", "f", 1, {{"playerId", "ANOTHER"}}).GetError().name, "PERMISSION_DENIED");
    EXPECT_EQ(Grant("EpisodeFinished", "f", 1, {{"sessionTicket", "forged"}}).GetError().name, "UNAUTHENTICATED");

    // The request has claimed a debug build all along, yet the DebugGrant "e" added nothing. It is
    // the backend's own option that opens this event type, and then the amount is not held to the
    // 100 of an episode: 200 + 500 = 700.
    backend.options.debugMode = true;
    backend.Restart();
    const Json debug = Grant("DebugGrant", "g", 500).Value();
    EXPECT_EQ(debug["lifetimeXpAfter"], 700);
    // Level 5 is reached at 250, and the 450 beyond it buy no further level because the table ends
    // at 5.
    EXPECT_EQ(debug["playerLevelAfter"], 5);

    // The remote value that replaces the game's table replaces the backend's too.
    backend.Operate("remote-config", R"({"entries": {"PlayerProfileConfiguration":
        {"expForFinishingAnEpisode": 300, "levelsExp": [{"from": 1, "to": 9, "expCount": 400}]}}})");
    const Json remote = Grant("EpisodeFinished", "h", 300).Value();
    // The whole 300 is added to 700, where the file's limit would have allowed 100. At 400 a
    // level, 1000 pays for two steps, from level 1 to 3.
    EXPECT_EQ(remote["lifetimeXpAfter"], 1000);
    EXPECT_EQ(remote["playerLevelAfter"], 3);
}

// One listener records what it hears and twenty more hold the same node open, so the calls that
// follow must get through beside 21 listeners.
TEST_F(Services, ListenersFollowACounterAcrossABreakAndLeaveRoomForOtherCalls) {
    const QString node = "LIKES_STORY/storyId_10/like";  // 999 in the seed
    Await(clients.playFab.LoginWithCustomID("phone"));
    std::vector<Json> values;
    std::vector<std::unique_ptr<QObject>> listeners;
    listeners.push_back(clients.database.Listen(node, [&](const Json& value) { values.push_back(value); }));
    for (int more = 0; more < 20; ++more) listeners.push_back(clients.database.Listen(node, [](const Json&) {}));
    clock.Settle();
    EXPECT_EQ(Await(clients.database.Set(node, 5000)).Value(), 1000) << "a player's like counts once";
    // Both values must have arrived before the connection is cut, or the break could swallow the
    // 1000 and the sequence checked at the end would differ.
    ASSERT_TRUE(AwaitStream([&] { return values.size() == 2; }));

    device.watched.SetOffline(true);
    clock.Settle();
    device.watched.SetOffline(false);
    // As with the 5000 above, the size of the change does not matter: -9 takes back this player's
    // one like, from 1000 to 999.
    EXPECT_EQ(Await(clients.database.Increment(node, -9)).Value(), 999);
    // Gives the listener time on the stepped clock to come back. It must then report the new 999
    // without repeating the 1000 it had delivered before the break.
    clock.Advance(1);
    EXPECT_EQ(Json(values).dump(), "[999,1000,999]") << "the present value first";
}

// The two operator calls are merged and not replaced: the second leaves "a" as set, and its null
// withdraws the value for "b", so the file's "2" shows again. A value that is an object reaches
// the client as compact text, with its order and its inner null kept.
TEST_F(Services, TheOperatorsValuesLieOverThoseOfTheFile) {
    backend.ReplaceContent("backend/remote-config.json", R"({"a": "1", "b": "2", "c": {"z": 1, "y": null}})");
    backend.Restart();
    backend.Operate("remote-config", R"({"entries": {"a": "set", "b": "set"}})");
    backend.Operate("remote-config", R"({"entries": {"b": null}})");
    EXPECT_EQ(Await(clients.remoteConfig.Fetch("phone", "en")).Value(),
              (cloud::RemoteValues{{"a", "set"}, {"b", "2"}, {"c", R"({"z":1,"y":null})"}}));
}

// A value counts as a test when its object holds nothing but variants and their weights do not add
// up to zero. The client then receives the name of the variant in place of the object.
TEST_F(Services, AnAbTestGivesEachInstallationOneVariantByTheWeightsAndKeepsIt) {
    backend.ReplaceContent("backend/remote-config.json", R"({
        "even": {"variants": {"v1": 50, "v2": 50}}, "also even": {"variants": {"v1": 1, "v2": 1}},
        "rare": {"variants": {"v1": 90, "v2": 10}}, "weightless": {"variants": {"v1": 0}},
        "not a test": {"variants": {"v1": 1}, "more": 2}})");
    backend.Restart();
    constexpr int kInstallations = 400;
    QMap<QString, int> counts;
    for (int installation = 0; installation < kInstallations; ++installation) {
        const QString id = Format("installation-{0}", installation);
        const cloud::RemoteValues values = Await(clients.remoteConfig.Fetch(id, "en")).Value();
        // A second fetch in another language must give equal values, so the draw may depend on the
        // installation but not on the language or the number of fetches.
        ASSERT_EQ(Await(clients.remoteConfig.Fetch(id, "de")).Value(), values);
        // Counts under keys such as "even=v1", so a name that is not a variant would show up as a
        // gap in the sum checked below.
        for (const QString key : {"even", "rare"}) ++counts[key + '=' + values[key]];
        // Each test draws apart from the others.
        if (values["even"] == values["also even"]) ++counts["alike"];
        // These two are not run as tests and arrive as plain text: one has no weight to draw by,
        // the other has a member beside its variants.
        EXPECT_EQ(values["weightless"], R"({"variants":{"v1":0}})");
        EXPECT_EQ(values["not a test"], R"({"variants":{"v1":1},"more":2})");
    }
    EXPECT_EQ(counts["even=v1"] + counts["even=v2"], kInstallations);
    // The margins leave room for chance: 200 give or take 40 here, and 40 give or take 20 for the
    // rare variant.
    EXPECT_NEAR(counts["even=v2"], kInstallations / 2, kInstallations / 10);
    EXPECT_NEAR(counts["rare=v2"], kInstallations / 10, kInstallations / 20);
    // Two even tests drawn apart agree for about half of the 400 installations. Had they shared
    // one draw, the count would be near 400 or near 0.
    EXPECT_NEAR(counts["alike"], kInstallations / 2, kInstallations / 10);

    // The operator sees the definition of a test and not a drawn variant. A plain value set over a
    // test ends the draw, so the installation gets "v2" whatever it had drawn.
    const Json shown = backend.Operate("remote-config", R"({"entries": {"rare": "v2"}})");
    EXPECT_EQ(shown["entries"]["even"], R"({"variants":{"v1":50,"v2":50}})");
    EXPECT_EQ(Await(clients.remoteConfig.Fetch("installation-0", "en")).Value()["rare"], "v2");
}

TEST_F(Services, PushesReachTheirTokenOrTopicOnceAndWaitForAnAbsentDevice) {
    CloudDevice other(backend);
    QStringList titles;
    QObject::connect(&clients.push, &cloud::PushClient::OnMessageReceived,
                     [&](const cloud::PushMessage& message) { titles.append(message.data.first().second); });
    // The topics are chosen before the client starts, and one is given up after it, so both kinds
    // of change must reach the backend.
    clients.push.Subscribe("en");
    clients.push.Subscribe("dev");
    clients.push.Start("phone");
    other.clients.push.Start("tablet");
    clock.Settle();
    clients.push.Unsubscribe("dev");
    const auto notify = [&](const cloud::PushClient& target) {
        Await(clients.functions.Call("sendSessionNotification", {{"fcmToken", target.Token().toStdString()}}));
    };
    // The two messages this device must not get, one for the other token and one for the topic it
    // left, are sent before "News". A wrong delivery would thus appear in the list checked at the
    // end.
    notify(other.clients.push);
    backend.Operate("push", R"({"topic": "dev", "data": {"title": "Left"}})");
    backend.Operate("push", R"({"topic": "en", "data": {"title": "News"}})");
    ASSERT_TRUE(AwaitStream([&] { return !titles.isEmpty(); }));

    // The restart ends the open stream and one request for a new one fails, so the message sent
    // next finds the device absent and has to be kept for it.
    device.watched.Fail("/push/stream", 1);
    backend.Restart();
    notify(clients.push);
    // Each look at the condition also moves the stepped clock, so that a wait before the next
    // attempt to connect can run out.
    ASSERT_TRUE(AwaitStream([&] { return clock.AdvanceUntil([&] { return titles.size() > 1; }, 1); }));
    EXPECT_THAT(titles, ElementsAre("News", "Session ended"));
}

// Three events are logged and the one without a name must be dropped alone. The two good ones are
// then sent a second time, and the store must still hold two.
TEST_F(Services, BothIntakesStoreEventsAndAnInvalidOneDoesNotTakeItsBatchAlong) {
    clients.amplitude.SetServerUrl(clients.settings.addresses.amplitude);
    clients.amplitude.Init(clients.settings.amplitudeApiKey);
    clients.amplitude.SetDeviceId("phone");
    clients.amplitude.SetUserProperty("Keys Amount", 3);
    clients.amplitude.LogEvent("first", {{"story", "2"}});
    clients.amplitude.LogEvent("", nullptr);
    clients.amplitude.LogEvent("second", nullptr);
    clients.appsFlyer.InitSDK(clients.settings.appsFlyerDevKey, clients.settings.appsFlyerAppId);
    clients.appsFlyer.SetAppsFlyerId("phone");
    clients.appsFlyer.LogEvent("first", {{"story", "2"}});
    clock.Advance(1);
    for (const auto& call : device.watched.Calls()) {
        if (call.request.url.path() == "/2/httpapi")
            Await(device.network.Send(call.request));  // as after a lost answer
    }

    const Json events = backend.Operate("events?intake=amplitude")["events"];
    ASSERT_EQ(events.size(), 2u);
    // One intake stores an event's values as a nested object, the other, checked last, as JSON
    // text inside a string.
    EXPECT_EQ(events[0]["event"]["event_properties"]["story"], "2");
    EXPECT_EQ(events[1]["event"]["user_properties"]["Keys Amount"], 3);
    EXPECT_EQ(backend.Operate("events?intake=appsflyer")["events"][0]["event"]["eventValue"], R"({"story":"2"})");
}

// The attribution library sends only the wire's four fields, and nothing for a player who refused the use of their
// data.
TEST_F(Services, TheAttributionLibraryHonoursARefusedConsent) {
    clients.appsFlyer.InitSDK(clients.settings.appsFlyerDevKey, clients.settings.appsFlyerAppId);
    clients.appsFlyer.SetAppsFlyerId("phone");
    clients.appsFlyer.SetConsentData({.subjectToGdpr = true, .dataUsage = false});
    clients.appsFlyer.LogEvent("refused", nullptr);
    clients.appsFlyer.SetConsentData({.subjectToGdpr = true, .dataUsage = true});
    clients.appsFlyer.LogEvent("agreed", nullptr);
    clock.Advance(3);

    const Json events = backend.Operate("events?intake=appsflyer")["events"];
    // The refused event is dropped and not held back: consent is given before the clock moves, yet
    // only the later event is stored.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"]["eventName"], "agreed");
    EXPECT_EQ(events[0]["event"].size(), 4u);
}

// Events kept from an earlier run wait until the game names its application, and then go out under it.
TEST_F(Services, TheAttributionLibrarySendsNothingBeforeItIsInitialised) {
    clients.appsFlyer.SetAppsFlyerId("phone");
    clients.appsFlyer.LogEvent("kept", nullptr);
    clock.Advance(3);
    EXPECT_TRUE(backend.Operate("events?intake=appsflyer")["events"].empty());

    clients.appsFlyer.InitSDK(clients.settings.appsFlyerDevKey, clients.settings.appsFlyerAppId);
    clock.Advance(5);
    const Json events = backend.Operate("events?intake=appsflyer")["events"];
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"]["eventName"], "kept");
}

// The product library too keeps its events until the game gives it its address and key.
TEST_F(Services, TheProductLibrarySendsNothingBeforeItIsInitialised) {
    clients.amplitude.SetDeviceId("phone");
    clients.amplitude.LogEvent("kept", nullptr);
    clock.Advance(3);
    EXPECT_TRUE(backend.Operate("events?intake=amplitude")["events"].empty());

    clients.amplitude.SetServerUrl(clients.settings.addresses.amplitude);
    clients.amplitude.Init(clients.settings.amplitudeApiKey);
    clients.amplitude.LogEvent("next", nullptr);
    clock.Advance(10);
    const Json events = backend.Operate("events?intake=amplitude")["events"];
    // The kept event must go out ahead of the one logged after the key was given.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"]["event_type"], "kept");
}

TEST_F(Services, ABadContentFileIsLoggedWithItsPlaceAndTheBackendGoesOnWithoutIt) {
    const struct {
        const char *file, *text, *reason;
    } cases[] = {
        {"backend/remote-config.json", "{\n  \"a\": \"1\",\n  oops\n}", "not valid JSON at line 3"},
        {"backend/seed.json", R"({"stories": 5})", "stories must be a list"},
        {"backend/seed.json", "[]", "expected an object"},
        {"Configs/PlayerProfileConfiguration.json", R"({"levelsExp": []})", "levelsExp must be"},
    };
    // Each case gets a backend and a device of its own, so one bad file cannot affect the next
    // case. The collector comes first, since the complaint is logged during the restart.
    for (const auto& one : cases) {
        SCOPED_TRACE(one.file);
        const Log::Collector log;
        TestBackend bad;
        bad.ReplaceContent(one.file, one.text);
        bad.Restart();
        EXPECT_TRUE(log.Contains(QString(one.file) + ": " + one.reason)) << log.Lines().join('\n').toStdString();

        CloudDevice phone(bad);
        // Login, remote values and charts must each answer, whichever of the files was bad.
        ASSERT_TRUE(Await(phone.clients.playFab.LoginWithCustomID("phone")));
        EXPECT_TRUE(Await(phone.clients.remoteConfig.Fetch("phone", "en")));
        EXPECT_TRUE(Await(phone.clients.functions.Call("getTopChartsV2", {{"limit", 8}, {"period", "weekly"}})));
    }
}
