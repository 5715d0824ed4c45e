/*
 * Sends analytics events through the managers and the senders of single screens, and checks what
 * the backend has received. A test launches a game, calls StartAnalytics, sends its events and
 * then moves the clock on, because deliveries need time; only then does it read them back. Two
 * libraries report side by side: InAppEvents reads the requests of the attribution library, and
 * DeliveredEvents those of product analytics. In the fixture's tests the deliveries add up over
 * several launches, while the attribution test at the end makes a separate game for each start.
 */
#include <nlohmann/json.hpp>

#include "../ServicesTest.h"
#include "cloud/PlayFabClient.h"
#include "device/AppLinks.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/analytics/MenuSenders.h"
#include "services/analytics/PlayerIdentityService.h"
#include "services/analytics/ReferralAnalytics.h"
#include "services/analytics/RewardMenuAnalytics.h"
#include "services/analytics/TimersEvent.h"
#include "services/player/PlayerState.h"

using AnalyticsTest = ServicesTest;

namespace {

// The attribution library's events of that name as the backend took them, each with its value parsed.
QList<Json> InAppEvents(SteppedGame& game, const std::string& name) {
    // The list of calls also holds requests that were refused or failed, so only those answered
    // with 200 count as taken. The value arrives as JSON inside a string and has to be parsed a
    // second time.
    QList<Json> events;
    for (const auto& [request, status] : game.Network().Calls()) {
        if (status != 200 || !request.url.path().startsWith("/inappevent/")) continue;
        Json event = ParseJson(request.body);
        if (event["eventName"] != name) continue;
        event["eventValue"] = ParseJson(QByteArray::fromStdString(event["eventValue"].get<std::string>()));
        events.append(event);
    }
    return events;
}

// Gives the keys in the order of the object, which the tests compare with the order in which the
// libraries add their parameters.
QStringList KeysOf(const Json& object) {
    QStringList keys;
    for (const auto& [key, value] : object.items()) keys << QString::fromStdString(key);
    return keys;
}

}  // namespace

// The customer user id is the player's id from the start and follows its changes.
TEST_F(AnalyticsTest, TheAttributionLibraryCarriesThePlayersIdAndAddsToTheCallersMap) {
    Launch();
    StartAnalytics();
    auto& identity = game.Get<PlayerIdentity>();
    const QString first = identity.Current();
    // "build" is also one of the common parameters; the caller's own value must survive when those
    // are added.
    EventParameters before{{"build", "mine"}};
    AnalyticsManager::Instance().SendEvent("probe", before);
    EXPECT_EQ(before.Contains("unique_user_id") && before.Contains("device_uuid") && before.Contains("player_level"),
              true)
        << "the attribution service adds into the caller's map";

    const QString second = "6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b";
    // Changes the id while the game runs. The event before it must keep the first id, and the one
    // after it must carry the second, although both are read after the same wait.
    identity.SetCanonical(second);
    AnalyticsManager::Instance().SendEvent("probe");
    game.clock.Advance(5);

    const QList<Json> sent = InAppEvents(game, "probe");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0]["customer_user_id"], first.toStdString());
    EXPECT_EQ(sent[1]["customer_user_id"], second.toStdString());
    EXPECT_EQ(sent[0]["eventValue"]["build"], "mine");
    // Each library adds the common parameters in an order of its own.
    EXPECT_EQ(KeysOf(sent[1]["eventValue"]), (QStringList{"build", "unique_user_id", "device_uuid", "player_level"}));
    EXPECT_EQ(game.Network().DeliveredEventKeys("probe").value(1),
              (QStringList{"build", "player_level", "unique_user_id", "device_uuid"}));
    // value() gives an empty default when an event is missing, so the check fails without reading
    // past the end of the list.
    EXPECT_EQ(game.Network().DeliveredEvents("probe").value(0).value("build"), "mine");
}

// A second start of the program hands its link to the game that runs, which reports it once, as a link that opened it;
// its campaign is not reported again.
TEST_F(AnalyticsTest, ALinkThatOpensTheRunningGameIsReportedAsADirectDeepLink) {
    Launch();
    StartAnalytics();
    // Lets the start finish its own reports before the link arrives.
    game.clock.Advance(3);
    const QByteArray context = R"({"campaign_id":"77","placement":"feed"})";
    // The context is JSON held as a string inside other JSON, so dump() adds the inner quotes and
    // escapes. Percent-encoding then keeps quotes and braces from disturbing the query of the
    // link.
    const QString data = QString::fromUtf8(
        QUrl::toPercentEncoding(QString(R"({"extras":{"deeplink_context":%1}})")
                                    .arg(QString::fromStdString(Json(context.toStdString()).dump()))));
    const QString link =
        "https://vantorel.example/open?pid=night_ads&c=autumn&af_dp=vantorel%3A%2F%2Fstory&"
        "is_retargeting=true&deep_link_value=story_4&al_applink_data=" +
        data;

    // The game is already running here, but nothing listens for links yet, so the hand-over
    // reports failure.
    EXPECT_FALSE(device::AppLinks::HandToRunningGame(game.Device().data.Path(), link)) << "only a program listens";
    // Must live until the end of the test: it is what receives the link for this data folder.
    const device::AppLinks::Listener listening(game.Device().appLinks, game.Device().data.Path());
    ASSERT_TRUE(device::AppLinks::HandToRunningGame(game.Device().data.Path(), link));
    // The running game is found by its data folder, so another folder finds none.
    EXPECT_FALSE(device::AppLinks::HandToRunningGame(ScratchFolder().Path(), link)) << "no game runs there";
    game.clock.Advance(3);

    EXPECT_TRUE(game.log.Contains("AppsFlyer OnDeepLink: This is a direct deep link"));
    EXPECT_EQ(game.Network().DeliveredEvents("af_deeplink_value").value(0).value("source"), "story_4");
    const auto opened = game.Network().DeliveredEvents("af_attribution_data");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value("link"), link);
    EXPECT_EQ(opened[0].value("pid"), "night_ads");
    const auto reported = game.Network().DeliveredEvents("deeplink_url");
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0].value("deeplink"), link);
    // The link names a campaign, yet opening a running game with it must not count as opening the
    // campaign.
    EXPECT_TRUE(game.Network().DeliveredEvents("campaign_opened").isEmpty());
    EXPECT_EQ(InAppEvents(game, "af_deeplink_value").size(), 1) << "the attribution library has it too";
}

TEST_F(AnalyticsTest, EventsReachTheBackendWithoutTheSignInId) {
    // Two launches on one data folder separate what is reported once per installation from what
    // each start reports.
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        // Sent before the analytics have started, so it is dropped and not kept for later.
        AnalyticsManager::Instance().SendEvent("too_early");
        StartAnalytics();
        TimersEvent::Instance().StartTimer("moon_1");
        // 2.9 seconds are reported as "2": the time is cut to whole seconds, not rounded.
        game.clock.Advance(2.9);
        // A timer is already running, so this start changes neither its name nor its beginning. A
        // restart would have given "ignored" and "0".
        TimersEvent::Instance().StartTimer("ignored");
        TimersEvent::Instance().StopTimer();
        game.clock.Advance(3);
    }
    EXPECT_TRUE(game.Network().DeliveredEvents("too_early").isEmpty());
    // One event from two launches, while the loading timer below gives two.
    EXPECT_EQ(game.Network().DeliveredEvents("firstlaunch_splashscreen_shown").size(), 1);
    const auto loads = game.Network().DeliveredEvents("episode_loading_timer");
    ASSERT_EQ(loads.size(), 2);
    EXPECT_EQ(loads[0]["episode_name"], "moon_1");
    EXPECT_EQ(loads[0]["timer"], "2");
    EXPECT_EQ(loads[0]["first_launch"], "True");
    EXPECT_EQ(loads[1]["first_launch"], "False");
    EXPECT_NE(loads[0]["unique_user_id"], game.Device().info.deviceId);
}

TEST_F(AnalyticsTest, TheBackendsIdSurvivesAFailedReadAndThenWins) {
    Launch();
    auto& playFab = game.Get<cloud::PlayFabClient>();
    // Written in capitals on purpose: the game must take the id over in lower case.
    const QString remote = "0A1B2C3D-0000-4000-8000-00000000000F";
    // Logs in to an account with an id already stored, as after a change to another player.
    ASSERT_TRUE(Await(playFab.LoginWithCustomID("another-device")));
    ASSERT_TRUE(Await(playFab.UpdateUserData("PlayerUuid", remote)));

    // The first refresh cannot read the account's id, the second can. If the game answered the
    // failure by uploading its own id, the second would no longer find this one.
    game.Network().Fail("GetUserData", 1);
    for (int refresh = 0; refresh < 2; ++refresh) {
        Await(game.Get<PlayerIdentityService>().RefreshAfterPlayFabAccountChangeAsync());
        game.clock.Advance(2);
    }
    EXPECT_EQ(game.Get<PlayerIdentity>().Current(), remote.toLower());
}

TEST_F(AnalyticsTest, ALoadingLeavesOutTheBackgroundAndAQuitReportsItUnfinished) {
    Launch();
    StartAnalytics();
    TimersEvent::Instance().StartTimer("moon_1");
    // 1.5 seconds before the pause and 2 after it make 3.5, reported as "3". With the minute in
    // the background it would be "63".
    game.clock.Advance(1.5);
    game.Device().lifecycle.Pause();
    game.clock.Advance(60);
    game.Device().lifecycle.Resume();
    game.clock.Advance(2);
    // The loading is still under way, so quitting closes it with finished set to "False". The
    // event is delivered in the next launch.
    game.Quit();
    Launch();
    StartAnalytics();  // the kept event goes out once the library is initialised again
    game.clock.Advance(3);

    const auto loads = game.Network().DeliveredEvents("episode_loading_timer");
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0]["timer"], "3");
    EXPECT_EQ(loads[0]["finished"], "False");
}

TEST_F(AnalyticsTest, TheRewardMenusSocialLinksGoOutAsOneEventThatNamesTheNetwork) {
    Launch();
    StartAnalytics();
    // The stray spaces belong to the test: the names must be recognised in spite of them.
    const std::pair<const char*, const char*> links[] = {
        {"rm_socialjoin_pressed_fb", "facebook"},
        {" rm_socialjoin_pressed_inst", "instagram"},
        {"rm_reddit_pressed", "reddit"},
        {"rm_socialjoin_pressed_threads ", "threads"},
        {"rm_socialjoin_pressed_tiktok", "tiktok"},
    };
    for (const auto& [event, network] : links) RewardMenuAnalytics::SendEvent(event);
    RewardMenuAnalytics::SendEvent(" rm_shown ");
    RewardMenuAnalytics::SendEvent("rm_back");
    game.clock.Advance(3);

    const auto socials = game.Network().DeliveredEvents("rm_socialjoin_pressed");
    ASSERT_EQ(socials.size(), std::size(links));
    for (qsizetype i = 0; i < socials.size(); ++i) {
        // The events arrive in the order they were sent, so the index leads to the matching row.
        EXPECT_EQ(socials[i]["social_type"], links[i].second);
        // A new player's balances are 50 diamonds and 2 keys. The social event carries the
        // diamonds alone, rm_shown has the keys, and rm_back goes without the diamonds.
        EXPECT_EQ(socials[i]["balance_diamonds"], "50");
        EXPECT_FALSE(socials[i].contains("balance_keys"));
    }
    const auto shown = game.Network().DeliveredEvents(" rm_shown ");
    ASSERT_EQ(shown.size(), 1) << "the name goes out as it was given";
    EXPECT_EQ(shown[0]["balance_keys"], "2");
    const auto back = game.Network().DeliveredEvents("rm_back");
    ASSERT_EQ(back.size(), 1);
    EXPECT_FALSE(back[0].contains("balance_diamonds"));
}

TEST_F(AnalyticsTest, TheReferralScreensBackNamesItsDirectionAndItsOwnEventsCarryTheBalances) {
    Launch();
    StartAnalytics();
    for (const char* event : {" rp_back_settings", "rp_back_story", "rp_copy_code ", "rp_popup_reward_get", "rp_other"})
        ReferralAnalytics::SendEvent(event);
    game.clock.Advance(3);

    // What follows "rp_back_" becomes the direction, so two different names end as one event.
    const auto backs = game.Network().DeliveredEvents("rp_back");
    ASSERT_EQ(backs.size(), 2);
    EXPECT_EQ(backs[0]["direction"], "settings");
    EXPECT_EQ(backs[1]["direction"], "story");
    EXPECT_FALSE(backs[0].contains("balance_diamonds"));
    // Here the space after "rp_copy_code" is gone on arrival, unlike in the reward menu, where the
    // name keeps its spaces.
    for (const char* event : {"rp_copy_code", "rp_popup_reward_get"}) {
        const auto sent = game.Network().DeliveredEvents(event);
        ASSERT_EQ(sent.size(), 1) << event;
        EXPECT_EQ(sent[0]["balance_diamonds"], "50") << event;
        EXPECT_EQ(sent[0]["balance_keys"], "2") << event;
    }
    // An unknown name is still sent, but without the balances.
    const auto other = game.Network().DeliveredEvents("rp_other");
    ASSERT_EQ(other.size(), 1);
    EXPECT_FALSE(other[0].contains("balance_diamonds"));
}

TEST_F(AnalyticsTest, AScreensSenderAddsToTheCallersMapAndThePlayButtonCountsAnySavedGame) {
    Launch();
    StartAnalytics();
    // The 9 keys differ from the player's 2, which shows that the sender leaves a balance given by
    // the caller as it is.
    EventParameters restart{{"episode_name", "mine"}, {"balance_keys", "9"}};
    TitleAnalytics::SendEvent("restart_confirmed", 0, restart);
    EXPECT_TRUE(restart.Contains("player_level"));
    EventParameters level;
    SettingsAnalytics::SendEvent("level_info_shown", level);
    EXPECT_TRUE(level.Contains("balance_keys") && level.Contains("unique_user_id"));

    // No game is saved yet, so the button says "Start". After the slot for story 99 is saved, the
    // same press says "Resume".
    TitleAnalytics::SendEvent("home_play_pressed");
    // Of a story that the catalogue does not hold.
    Await(PlayerState::SaveSlotAsync(99, 1));
    TitleAnalytics::SendEvent("home_play_pressed");
    game.clock.Advance(3);

    const auto restarts = game.Network().DeliveredEvents("restart_confirmed");
    ASSERT_EQ(restarts.size(), 1);
    EXPECT_EQ(restarts[0]["episode_name"], "mine");
    EXPECT_EQ(restarts[0]["balance_keys"], "9");
    const auto plays = game.Network().DeliveredEvents("home_play_pressed");
    ASSERT_EQ(plays.size(), 2);
    EXPECT_EQ(plays[0]["home_cta"], "Start");
    EXPECT_EQ(plays[1]["home_cta"], "Resume");
}

// The home screen's tabs and buttons report the balances of the moment over what their caller filled in; the events
// of other screens keep the caller's.
TEST_F(AnalyticsTest, TheHomeScreensEventsCarryTheBalancesOfTheMomentAndOthersKeepTheCallers) {
    Launch();
    StartAnalytics();
    // The caller passes 7 diamonds and 9 keys for each row. Rows that expect "50" and "2" belong
    // to the home screen, where the player's real balances replace them; the others keep 7 and 9.
    const struct {
        const char* event;
        const char* diamonds;
        const char* keys;
    } cases[] = {
        {"discover_pressed", "50", "2"}, {" category_choice", "50", "2"},     {"profile_back_pressed", "50", "2"},
        {"insight_pressed", "7", "9"},   {"restart_confirm_shown", "7", "9"},
    };
    for (const auto& row : cases)
        TitleAnalytics::SendEvent(row.event, -1, {{"balance_diamonds", "7"}, {"balance_keys", "9"}});
    game.clock.Advance(3);

    for (const auto& row : cases) {
        const auto sent = game.Network().DeliveredEvents(row.event);
        ASSERT_EQ(sent.size(), 1) << row.event;
        EXPECT_EQ(sent[0]["balance_diamonds"], row.diamonds) << row.event;
        EXPECT_EQ(sent[0]["balance_keys"], row.keys) << row.event;
    }
}

TEST_F(AnalyticsTest, AStartAndALongAbsenceBeginProductAnalyticsSessionsWhichTheSettingsMayLeaveUnmarked) {
    const auto count = [&](const char* event) { return game.Network().DeliveredEvents(event).size(); };
    // The three seconds after the return let the session events reach the backend.
    const auto away = [&](double seconds) {
        game.Device().lifecycle.Pause();
        game.clock.Advance(seconds);
        game.Device().lifecycle.Resume();
        game.clock.Advance(3);
    };
    Launch();
    StartAnalytics();
    // A minute away continues the session: one start, no end. Ten minutes end it and begin a
    // second.
    away(60);
    EXPECT_EQ(count("session_start"), 1);
    EXPECT_EQ(count("session_end"), 0);
    away(600);
    EXPECT_EQ(count("session_start"), 2);
    EXPECT_EQ(count("session_end"), 1);

    // Must be written before the launch that reads it. It turns the session marks off and the
    // library's own logging on.
    content.Write("Configs/QZAmplitudeSettings.json", R"({"isLoggingEnabled": true, "isTrackSessionsEnabled": false})");
    Launch();
    const Log::Collector log;
    StartAnalytics();
    AnalyticsManager::Instance().SendEvent("looked");
    away(600);
    // The count runs on from the first launch. The new start and the ten minutes away add nothing
    // to it, while the ordinary event "looked" still goes out.
    EXPECT_EQ(count("session_start"), 2);
    EXPECT_EQ(count("looked"), 1);
    EXPECT_TRUE(log.Contains("Amplitude: looked"));
}

// The rows build on each other and must stay in this order. The first start of an installation
// fixes where it came from: installation 0 keeps its campaign with no link or a broken one, and
// installation 1 stays organic when a link comes later. The same link is deferred at the first
// start and direct at the second.
TEST(Attribution, TheFirstStartsLinkIsTheInstallsCampaignAndEveryLinkIsReported) {
    using Events = QList<QMap<QString, QString>>;
    const QString campaign =
        "https://vantorel.example/open?pid=moon_ads&c=spring&af_c_id=42&deep_link_value=story_2&af_dp=vantorel%3A%2F%2F"
        "story&is_retargeting=true";
    const Events organic{{{"af_status", "Organic"}}};
    const Events fromCampaign{{{"media_source", "moon_ads"}, {"campaign_id", "42"}, {"af_status", "Non-organic"}}};
    const Events opened{{{"pid", "moon_ads"},
                         {"af_dp", "vantorel://story"},
                         {"c", "spring"},
                         {"link", campaign},
                         {"is_retargeting", "true"}}};
    const Events toStory{{{"source", "story_2"}}};
    const struct {
        int installation;
        QString link;
        Events conversions;
        QString deepLink;  // what the log says of it, if anything
        Events deepLinkValues, attributions;
    } starts[] = {
        {0, campaign, fromCampaign, "This is a deferred deep link", toStory, {}},
        {0, campaign, fromCampaign, "This is a direct deep link", toStory, opened},
        {0, "", fromCampaign, "", {}, {}},
        {0, "not a link", fromCampaign, "Deep link error", {}, {}},
        {1, "", organic, "Deep link not found", {}, {}},
        // An app-open attribution needs all that the reports count on.
        {1, "https://vantorel.example/open?pid=late", organic, "This is a direct deep link", {}, {}},
    };
    // Declared outside the loop, so that later rows find the data which earlier starts of the same
    // installation left.
    const ScratchFolder installations[2];
    for (int row = 0; const auto& start : starts) {
        SCOPED_TRACE(row++);
        // A new game for each row also starts with an empty record of deliveries, so the lists
        // hold the events of this start alone.
        SteppedGame game({.dataDir = installations[start.installation].Path(), .appLink = start.link});
        game.clock.AdvanceUntil([&game] { return game.Get<IRemoteConfigManager>().IsInitialized(); }, 10);
        Await(game.TheGame().Engine().InitializeAsync());
        StartAnalytics();
        game.clock.Advance(3);

        // Leaves out the parameters that every event carries.
        const auto delivered = [&](const char* name) {
            // Works on a copy, because the common parameters are taken out before whole events are
            // compared.
            Events events = game.Network().DeliveredEvents(name);
            for (auto& event : events) {
                for (const char* common : {"build", "player_level", "unique_user_id", "device_uuid"})
                    event.remove(common);
            }
            return events;
        };
        EXPECT_EQ(delivered("af_conversion_data"), start.conversions);
        EXPECT_EQ(delivered("af_deeplink_value"), start.deepLinkValues);
        EXPECT_EQ(delivered("af_attribution_data"), start.attributions);
        // Where no text is expected, the search is for the bare prefix, so no deep link message at
        // all may be in the log.
        EXPECT_EQ(game.log.Contains("AppsFlyer OnDeepLink: " + start.deepLink), !start.deepLink.isEmpty());
        EXPECT_EQ(game.log.Contains("onAppOpenAttributionFailure"), start.link == "not a link");
    }
}
