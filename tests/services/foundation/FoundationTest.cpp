#include "services/ServicesTest.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/AppVersionComparer.h"
#include "services/foundation/TimeFormatter.h"
#include "services/foundation/ValidDateTime.h"

using Foundation = ServicesTest;

TEST_F(Foundation, ComparesVersionsPartByPart) {
    const std::tuple<QByteArray, QString, bool> cases[] = {{"1.10", "1.9.9", false},
                                                           {"1.2.0", "1.2", false},
                                                           {"1.2", "1.2.0", true},
                                                           {"", "1.0", true},
                                                           {"soon", "1.0", true}};
    for (const auto& [latest, current, upToDate] : cases) {
        content.Write("backend/remote-config.json", R"({"LatestAppVersion": ")" + latest + "\"}");
        game.Recreate();
        AppVersionComparer comparer(novel::Get<IRemoteConfigManager>(), current);
        EXPECT_EQ(Await(comparer.CompareAppVersion()), upToDate) << latest.toStdString();
    }
}

TEST_F(Foundation, ABadDeliveredConfigurationLeavesTheBuiltInOne) {
    for (const char* asset : {"{broken", "[]", R"({"statIncreaseDataItems": []})"}) {
        content.Write("Configurations/StoriesStateConfiguration.json", asset);
        Launch();
        EXPECT_EQ(novel::Get<StoriesStateService>().Configuration().FindStory(2).id, 2) << asset;
    }
}

TEST_F(Foundation, TheValidTimeIgnoresTheDeviceClockUntilAResume) {
    Launch();
    const QDateTime start = ValidDateTime::NowCached();
    game.clock.SetWallTime(start.addDays(1));
    game.clock.Advance(25);
    EXPECT_EQ(start.secsTo(ValidDateTime::NowCached()), 20);

    game.Device().lifecycle.Pause();
    game.Device().lifecycle.Resume();
    game.clock.Advance(4);
    EXPECT_GE(ValidDateTime::NowCached(), start.addDays(1));
}

TEST_F(Foundation, FormatsAgesInThePlayersLanguage) {
    const QDateTime then(QDate(2024, 3, 5), QTime(15, 7), Qt::UTC);
    constexpr int kDay = 86400;
    const std::tuple<QString, int, QString> cases[] = {{"en", -5, "1 second ago"},
                                                       {"en", 59, "1 minute ago"},
                                                       {"en", 7 * kDay, "Mar 05 2024 at 03:07 PM"},
                                                       {"de", 3 * kDay, "vor 3 Tagen"},
                                                       {"tr", 3 * kDay, "3 gün önce"}};
    for (const auto& [language, age, text] : cases) {
        game.Device().terms.SetLanguage(language);
        game.clock.SetWallTime(then.addSecs(age));
        EXPECT_EQ(TimeFormatter::FormatTimestamp(then.toMSecsSinceEpoch(), QTimeZone::utc()), text);
    }
}
