/*
 * Launches the stepped game on scratch folders to check what local notifications and app links
 * leave behind between runs. One launch schedules a reminder, its data stays in the folder, and a
 * later launch opened by the notification reads the story's id out of it. The stepped clock and
 * the pause decide whether a notification falls due in front of or behind the game. The last test
 * follows one notification from its channel to its desktop look.
 */
#include <QImage>

#include "core/Signals.h"
#include "device/DesktopNotificationLook.h"
#include "device/Notifications.h"
#include "drive/SteppedGame.h"
#include "services/foundation/Constants.h"
#include "services/messages/RequestNotifications.h"
#include "support/Testing.h"

namespace {

// Launches at once, on a folder that outlasts the game.
struct Launch {
    // The folder is put into the options inside the initializer, before the game is built from
    // them. The launch number is written and the remote configuration awaited before the engine
    // initializes, so both are there for it.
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
        // The wait is set up before the permission is answered, so that a signal raised during the
        // answer is not missed.
        const Task<> granted = WaitSignal(first.Service(), &LocalNotificationsService::OnNotificationGranted);
        first.game.Device().notificationPermission.Answer(true);
        Await(granted);
    }
    {
        Launch second(folder, 2);
        EXPECT_TRUE(second.ScheduledData().value(0).contains("free_diamonds"));
        // The second story replaces the first, and the free_diamonds entry is gone from the list
        // as well.
        second.Service().ScheduleNovelRetention(1);
        second.Service().ScheduleNovelRetention(2);
        EXPECT_EQ(second.ScheduledData(), QStringList{R"({"novel_id":"2","type":"continue_novel"})"});
    }
    // The tapped notification's data holds the id as the text "2", which is read as a number. This
    // launch also clears the reminder to continue.
    Launch tapped(folder, 3, {.notification = "next"});
    EXPECT_EQ(tapped.Service().TryGetNovelIdToLoad(), 2);
    EXPECT_EQ(tapped.ScheduledData().filter("continue_novel").size(), 0);

    QStringList shown;
    QObject::connect(&tapped.game.Get<device::Notifications>(), &device::Notifications::OnDisplayed,
                     [&](const device::Notification& notification) { shown << notification.title; });
    tapped.Service().ScheduleNotification("in front", "", 5, false);
    tapped.Service().ScheduleNotification("behind", "", 100, false);
    // At 10 seconds the first notification, due at 5, has passed with the game in front and is not
    // shown. After the pause, 100 more seconds bring the clock to 110, past the second one's 100.
    tapped.game.clock.Advance(10);
    tapped.game.Device().lifecycle.Pause();
    tapped.game.clock.Advance(100);
    EXPECT_EQ(shown, QStringList{"behind"});
}

TEST(LocalNotifications, OddLaunchingDataNamesNoStory) {
    // The backslashes stay in the raw string because this text is placed inside a JSON string
    // below. Read back, the first is valid data without a novel_id, the second no JSON at all.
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
        // The context is JSON text held as a string within JSON, and percent encoding keeps its
        // quotes and braces from breaking the link.
        Launch launch(folder, 1, {.appLink = "vantorel://open?al_applink_data=" + QUrl::toPercentEncoding(data)});
        EXPECT_TRUE(launch.game.log.Contains(QString("Campaign ID: ") + campaign));
        EXPECT_EQ(launch.game.Device().preferences.GetInt(Constants::DezizABTestKey), marked);
    }
}

}  // namespace

// The desktop shows the channel as urgency and category, the large icon as the picture and the small one, a white
// shape, in the accent colour as the program's icon.
TEST(LocalNotifications, CarryTheChannelIconsAndAccentColourToTheDesktop) {
    const ScratchFolder folder;
    {
        Launch first(folder, 1);
        EXPECT_EQ(first.game.Get<device::Notifications>().Channel(), nullptr);
    }
    Launch second(folder, 2);
    auto& notifications = second.game.Get<device::Notifications>();
    const device::NotificationChannel* channel = notifications.Channel();
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(
        std::tuple(channel->id, channel->name, channel->description, channel->importance, channel->smallIcon,
                   channel->largeIcon, channel->accentColor),
        std::tuple("default_channel", "Default Channel", "Generic notifications", 3, "icon_1", "icon_0", "#A890FE"));

    second.Service().ScheduleNotification("Moonrise", "A <b>new</b> chapter", 60, true);
    const auto posted = std::ranges::find(notifications.Scheduled(), "Moonrise", &device::Notification::title);
    ASSERT_NE(posted, notifications.Scheduled().end());

    device::DesktopNotificationLook look(notifications, second.game.Device().data, second.game.Device().content);
    const device::DesktopNotification shown = Await(look.LookOf(*posted));
    // The body must appear as the text it is, so its angle brackets are escaped. Importance 3 of
    // the channel becomes urgency 1, held as a byte.
    EXPECT_EQ(shown.body, "A &lt;b&gt;new&lt;/b&gt; chapter");
    EXPECT_EQ(shown.hints.value("urgency").value<uchar>(), 1);
    EXPECT_EQ(shown.hints.value("category"), "x-vantorel.default_channel");
    EXPECT_EQ(shown.hints.value("suppress-sound"), true);
    EXPECT_TRUE(QImage(QUrl(shown.hints.value("image-path").toString()).toLocalFile()).pixelColor(128, 16).alpha() > 0);

    const QImage icon(QUrl(shown.appIcon).toLocalFile());
    ASSERT_FALSE(icon.isNull()) << shown.appIcon.toStdString();
    // Only fully opaque pixels are gathered, which leaves out soft edges. The set must hold
    // exactly the accent colour, so an icon without an opaque pixel fails too.
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (const QColor pixel = icon.pixelColor(x, y); pixel.alpha() == 255) colours << pixel.rgb();
        }
    }
    EXPECT_EQ(colours, QSet<QRgb>{QColor("#A890FE").rgb()});
}
