#include "../ServicesTest.h"
#include "cloud/PlayFabClient.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/analytics/PlayerIdentityService.h"
#include "services/analytics/TimersEvent.h"

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, EventsReachTheBackendWithoutTheSignInId) {
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        AnalyticsManager::Instance().SendEvent("too_early");
        StartAnalytics();
        TimersEvent::Instance().StartTimer("moon_1");
        game.clock.Advance(2.9);
        TimersEvent::Instance().StartTimer("ignored");
        TimersEvent::Instance().StopTimer();
        game.clock.Advance(3);
    }
    EXPECT_TRUE(game.Network().DeliveredEvents("too_early").isEmpty());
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
    const QString remote = "0A1B2C3D-0000-4000-8000-00000000000F";
    ASSERT_TRUE(Await(playFab.LoginWithCustomID("another-device")));
    ASSERT_TRUE(Await(playFab.UpdateUserData("PlayerUuid", remote)));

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
    game.clock.Advance(1.5);
    game.Device().lifecycle.Pause();
    game.clock.Advance(60);
    game.Device().lifecycle.Resume();
    game.clock.Advance(2);
    game.Quit();
    Launch();
    game.clock.Advance(3);

    const auto loads = game.Network().DeliveredEvents("episode_loading_timer");
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0]["timer"], "3");
    EXPECT_EQ(loads[0]["finished"], "False");
}
