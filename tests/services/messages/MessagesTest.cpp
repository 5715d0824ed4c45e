#include "core/Signals.h"
#include "device/Notifications.h"
#include "drive/SteppedGame.h"
#include "services/foundation/Constants.h"
#include "services/messages/RequestNotifications.h"
#include "support/Testing.h"

namespace {

// Launches at once, on a folder that outlasts the game.
struct Launch {
    Launch(const ScratchFolder& folder, int number, GameOptions options = {})
        : game((options.dataDir = folder.Path(), options)) {
        game.Device().preferences.SetInt(Constants::LaunchesCount, number);
        game.clock.AdvanceUntil([this] { return game.Get<IRemoteConfigManager>().IsInitialized(); }, 10);
        Await(game.TheGame().Engine().InitializeAsync());
    }

    LocalNotificationsService& Service() { return game.Get<LocalNotificationsService>(); }
    QStringList ScheduledData() {
        QStringList data;
        for (const auto& notification : game.Get<device::Notifications>().Scheduled()) data << notification.intentData;
        data.removeDuplicates();
        return data;
    }

    SteppedGame game;
};

TEST(LocalNotifications, FollowThePlayedStoryAndOutliveTheGame) {
    const ScratchFolder folder;
    {
        Launch first(folder, 1);
        first.Service().ScheduleNovelRetention(2);
        EXPECT_TRUE(first.ScheduledData().isEmpty());

        first.game.Get<RequestNotifications>().RequestPermission();
        const Task<> granted = WaitSignal(first.Service(), &LocalNotificationsService::OnNotificationGranted);
        first.game.Device().notificationPermission.Answer(true);
        Await(granted);
    }
    {
        Launch second(folder, 2);
        EXPECT_TRUE(second.ScheduledData().value(0).contains("free_diamonds"));
        second.Service().ScheduleNovelRetention(1);
        second.Service().ScheduleNovelRetention(2);
        EXPECT_EQ(second.ScheduledData(), QStringList{R"({"novel_id":"2","type":"continue_novel"})"});
    }
    Launch tapped(folder, 3, {.notification = "next"});
    EXPECT_EQ(tapped.Service().TryGetNovelIdToLoad(), 2);
    EXPECT_EQ(tapped.ScheduledData().filter("continue_novel").size(), 0);

    QStringList shown;
    QObject::connect(&tapped.game.Get<device::Notifications>(), &device::Notifications::OnDisplayed,
                     [&](const device::Notification& notification) { shown << notification.title; });
    tapped.Service().ScheduleNotification("in front", "", 5, false);
    tapped.Service().ScheduleNotification("behind", "", 100, false);
    tapped.game.clock.Advance(10);
    tapped.game.Device().lifecycle.Pause();
    tapped.game.clock.Advance(100);
    EXPECT_EQ(shown, QStringList{"behind"});
}

TEST(LocalNotifications, OddLaunchingDataNamesNoStory) {
    for (const QByteArray data : {R"({\"type\":\"continue_novel\"})", "not JSON"}) {
        const ScratchFolder folder;
        folder.Write("notifications.json", R"([{"id": 12345, "intentData": ")" + data + "\"}]");
        Launch launch(folder, 2, {.notification = "12345"});
        EXPECT_TRUE(launch.game.log.Contains("Handling DeepLink"));
        EXPECT_EQ(launch.Service().TryGetNovelIdToLoad(), std::nullopt);
    }
}

TEST(AppLinks, ATestCampaignMarksTheDevice) {
    for (const auto& [campaign, marked] : {std::pair{"test-campaign-b", 1}, {"other", 0}}) {
        const QString data = QString(R"({"extras":{"deeplink_context":"{\"campaign_id\":\"%1\"}"}})").arg(campaign);
        const ScratchFolder folder;
        Launch launch(folder, 1, {.appLink = "vantorel://open?al_applink_data=" + QUrl::toPercentEncoding(data)});
        EXPECT_TRUE(launch.game.log.Contains(QString("Campaign ID: ") + campaign));
        EXPECT_EQ(launch.game.Device().preferences.GetInt(Constants::DezizABTestKey), marked);
    }
}

}  // namespace
