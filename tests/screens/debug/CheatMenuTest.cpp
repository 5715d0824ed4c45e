/*
 * Drives the debug cheat menu of a fully launched game and checks both what its sections show and
 * what they leave behind in variables, preferences, timers and scheduled notifications. Each test
 * writes its configuration files first, because a launch reads them, then launches, fetches a
 * section of the menu and calls it as its buttons would. Results are read back through the game's
 * own services, so a section that only updated its own display would fail. Time moves only when a
 * test advances the fake clock, which makes slides, ticks and delays exact. References to sections
 * are fetched again after another launch.
 */
#include <nlohmann/json.hpp>

#include "../../services/ServicesTest.h"
#include "device/Notifications.h"
#include "novel/state/VariableManager.h"
#include "screens/currency/NotEnoughPopup.h"
#include "screens/debug/cheat/CheatMenuUI.h"
#include "screens/hearts/HeartHuntPopup.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/Constants.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/player/Wallet.h"
#include "services/progress/events/HeartHuntService.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace {

using testing::ElementsAre;

// A debug build of the whole game, past its first launch, so that its reminders are posted.
class CheatMenuTest : public ServicesTest {
protected:
    CheatMenuTest() : ServicesTest(true) {}

    // The count is stored before the start, so that the start already finds a device that has
    // launched before; a plain Launch leaves the count as it was.
    void LaunchAgain() {
        game.Device().preferences.SetInt(Constants::LaunchesCount, 2);
        Launch();
    }

    // Looked up on each call instead of being kept, since some tests launch more than once. The
    // result is dereferenced unchecked, so a launch has to come first.
    CheatMenuUI& Menu() { return *game.FindUI<CheatMenuUI>(); }
    template <class T>
    T& Section(const char* name) {
        // The sections are reached as Qt properties of the menu. QVariant gives a null pointer for
        // an unknown name or a type that does not match, and it is dereferenced here, so the name
        // and T must agree with the menu's declaration.
        return *Menu().property(name).value<T*>();
    }
    // A fresh view over the device's preferences, so what it returns was really stored by the menu
    // and is not a value the section merely remembers.
    CheatOverrides Overrides() { return CheatOverrides(game.Device().preferences); }
    QString Variable(const QString& name) { return game.Get<novel::VariableManager>().GetVariableValue(name); }
};

TEST_F(CheatMenuTest, TheContentSlidesAwayAndBackAndEveryShowOpensItInPlace) {
    Launch();
    CheatMenuUI& menu = Menu();
    // The distance that the content travels is set by hand, which gives the checks below an exact
    // end position of 500.
    menu.SetHideOffset(500);
    menu.Show();
    menu.OnHideButtonCLicked();
    EXPECT_FALSE(menu.ContentShown());
    // Sampled in the middle of the slide: at 0.25 seconds the content must be strictly between the
    // two ends, and at 0.55 seconds it must have arrived.
    game.clock.Advance(0.25);
    EXPECT_GT(menu.Lowered(), 0);
    EXPECT_LT(menu.Lowered(), 500);
    game.clock.Advance(0.3);
    EXPECT_EQ(menu.Lowered(), 500);

    // It falls into place and bounces there, never beyond it.
    menu.OnShowButtonClicked();
    EXPECT_TRUE(menu.ContentShown());
    // Starts at the height the content falls from and keeps the smallest position seen. The
    // sampling runs frame by frame for half a second, because an overshoot below zero would exist
    // only during the motion and be gone at its end.
    double lowest = 500;
    for (int frame = 0; frame < 30; ++frame) {
        game.clock.Advance(1.0 / 60);
        lowest = std::min(lowest, menu.Lowered());
    }
    game.clock.Advance(0.1);
    EXPECT_GE(lowest, 0);
    EXPECT_EQ(menu.Lowered(), 0);

    // The menu is closed while its content is down. The Show that follows must bring the content
    // back without a slide, which is why nothing advances the clock before the position is
    // checked.
    menu.OnHideButtonCLicked();
    game.clock.Advance(1);
    menu.Close();
    EXPECT_FALSE(menu.Visible());
    menu.Show();
    EXPECT_TRUE(menu.ContentShown());
    EXPECT_EQ(menu.Lowered(), 0);
}

TEST_F(CheatMenuTest, AFlipTurnsV1IntoV2AndAnythingElseIntoV1AndTheSwitchKeepsItAcrossAStart) {
    // The inner braces make an array holding one test object. The whole configuration is then put
    // into the remote values as text, by dump(), next to the remote value of the test itself,
    // whose key is the test's remoteConfigId.
    const nlohmann::json configuration = {
        {"abTests",
         {{{"remoteConfigId", "look"}, {"globalVariableId", "G_Look"}, {"defaultValue", "v1"}, {"isActive", true}}}}};
    const nlohmann::json remote = {{"AbTestsConfiguration", configuration.dump()}, {"look", "v1"}};
    content.Write("backend/remote-config.json", QByteArray::fromStdString(remote.dump()));
    Launch();
    auto& tests = Section<CheatAbTests>("abTests");
    EXPECT_THAT(tests.Tests(), ElementsAre("look"));
    EXPECT_EQ(tests.Selected(), 0);
    EXPECT_EQ(tests.IsActive(), "True");

    // Pairs of the value before a flip and the one after it. Only v1 leads to v2; an empty or
    // unknown value such as v3 falls back to v1.
    const std::pair<QString, QString> flips[] = {{"v1", "v2"}, {"v2", "v1"}, {"", "v1"}, {"v3", "v1"}};
    for (const auto& [before, after] : flips) {
        game.Get<novel::VariableManager>().SetVariableValue("G_Look", before);
        tests.ChangeAbValue();
        EXPECT_EQ(tests.CurrentValue(), after) << before.toStdString();
    }
    // The loop ended on v1, so this flip leaves v2. The value now differs from the remote v1, and
    // the next start can show whether it was kept or overwritten.
    tests.ChangeAbValue();
    tests.SetDoNotOverwrite(true);
    // The protection is itself a variable, named after the test's variable with a suffix and
    // holding the text True, so it survives the start along with the value.
    EXPECT_EQ(Variable("G_Look_DoNotOverWrite"), "True");
    EXPECT_TRUE(tests.DoNotOverwrite());

    // A start of a debug build leaves a protected test as the tester left it, and gives an unprotected one the remote
    // value again.
    Launch();
    EXPECT_EQ(Variable("G_Look"), "v2");
    // The section is fetched again because the earlier reference was taken before the second
    // start.
    Section<CheatAbTests>("abTests").SetDoNotOverwrite(false);
    Launch();
    EXPECT_EQ(Variable("G_Look"), "v1");
}

TEST_F(CheatMenuTest, WithoutAnyABTestNoneIsShownAndNothingFlips) {
    content.Write("Configs/AbTestsConfiguration.json", R"({"abTests": []})");
    Launch();
    auto& tests = Section<CheatAbTests>("abTests");
    // With an empty list the selection is -1, and the calls below must cope with having no test to
    // act on.
    EXPECT_EQ(tests.Selected(), -1);
    tests.ChangeAbValue();
    tests.SetDoNotOverwrite(true);
    // The three texts are joined so that one comparison proves each of them empty.
    EXPECT_EQ(tests.CurrentValue() + tests.RemoteVariableId() + tests.IsActive(), "");
}

TEST_F(CheatMenuTest, TimersCountDownWhileTheMenuIsVisibleAndStickAtTheirLastSecond) {
    using namespace std::chrono_literals;
    Launch();
    // Ends are stored to the second.
    game.clock.SetWallTime(QDateTime(QDate(2027, 3, 1), QTime(9, 0)));
    // The two lengths cover both ends of the format: 2 seconds reaches the floor after one tick,
    // while 3665 seconds is 1:01:05 and exercises hours, minutes and seconds.
    PlayerState::SetTimer(TimerType::KeysAds, 2s);
    PlayerState::SetTimer(TimerType::FortuneWheelAds, 3665s);
    // These two are cleared so that their rows read zero whatever the start did with them.
    PlayerState::ResetTimer(TimerType::DailyBonusEndTime);
    PlayerState::ResetTimer(TimerType::FreeKey);
    auto& timers = Section<CheatTimers>("timers");
    // Reads the rows anew at each call, in their order, so the same lambda shows the texts before
    // and after a tick.
    const auto texts = [&] {
        QStringList shown;
        for (const QVariant& row : timers.Rows()) shown << row.toMap()["text"].toString();
        return shown;
    };
    // DiamondsAds, KeysAds, FortuneWheelFree, FortuneWheelAds, DailyBonusEndTime, FreeKey; the first tick comes at
    // once.
    Menu().Show();
    // A tick shows the time left less one second, so 1:01:05 reads 01:01:04 at once. A timer that
    // is not running reads zero.
    EXPECT_THAT(texts(), ElementsAre("00:00:00", "00:00:01", "00:00:00", "01:01:04", "00:00:00", "00:00:00"));
    // The two-second timer has one second left, which less one would be zero, but a timer that has
    // run stays at 00:00:01 instead.
    game.clock.Advance(1);
    EXPECT_THAT(texts(), ElementsAre("00:00:00", "00:00:01", "00:00:00", "01:01:03", "00:00:00", "00:00:00"));
    game.clock.Advance(2);
    EXPECT_EQ(texts()[1], "00:00:01");
    EXPECT_EQ(texts()[3], "01:01:01");

    // A hidden menu does not tick, so the text stands still although the timer runs on. Showing it
    // computes the text from the timer's end: 3665 less the 13 seconds gone and the one of the
    // tick is 3651, or 01:00:51.
    Menu().Hide();
    game.clock.Advance(10);
    EXPECT_EQ(texts()[3], "01:01:01");
    Menu().Show();
    EXPECT_EQ(texts()[3], "01:00:51");
}

TEST_F(CheatMenuTest, InsightListsFollowTheStoredChoicesAndForgetOnesTheyDoNotHold) {
    // Aries mixes the kinds of part on purpose. Of its four parts only the two of kind Main may be
    // listed, and the one without a statId must appear as Default. Virgo has no parts at all.
    content.Write("Configs/ZodiacInsightsConfiguration.json", R"({"zodiacInsights": [
        {"novelId": 2, "episodeIdToComplete": 1, "predictionTitleAlias": "first",
         "zodiacPredictions": [{"zodiac": "Leo", "predictions": [{"part": "Main", "statId": "G_A"}]},
                               {"zodiac": "Aries", "predictions": [{"part": "Initial"}, {"part": "Main", "statId": "G_B"},
                                                                   {"part": "Main"}, {"part": "Final"}]}]},
        {"novelId": 2, "episodeIdToComplete": 3, "predictionTitleAlias": "second",
         "zodiacPredictions": [{"zodiac": "Virgo", "predictions": []}]}]})");
    Launch();
    auto& insights = Section<CheatInsights>("insights");
    // A first run: nothing chosen, and the lists after the first stay empty.
    EXPECT_EQ(insights.property("insights").toStringList().size(), 2);
    EXPECT_EQ(insights.InsightIndex(), -1);
    EXPECT_TRUE(insights.property("signs").toStringList().isEmpty());

    // Each choice fills only the list after it: picking an insight gives the signs, and the main
    // parts stay empty until a sign is picked too.
    insights.SelectInsight(0);
    EXPECT_THAT(insights.property("signs").toStringList(), ElementsAre("Leo", "Aries"));
    EXPECT_TRUE(insights.property("mainParts").toStringList().isEmpty());
    insights.SelectZodiac(1);
    EXPECT_THAT(insights.property("mainParts").toStringList(), ElementsAre("G_B", "Default"));
    insights.SelectMainPart(1);
    EXPECT_EQ(Overrides().SelectedMainPart(), 1);

    // The second insight has one sign, without main parts: the stored sign and part are put back to none.
    insights.SelectInsight(1);
    EXPECT_THAT(insights.property("signs").toStringList(), ElementsAre("Virgo"));
    EXPECT_EQ(Overrides().SelectedZodiac(), -1);
    EXPECT_EQ(Overrides().SelectedMainPart(), -1);

    // Stored out of range, by hand or by an older configuration: each list and its preference agree on none.
    game.Device().preferences.SetInt(CheatOverrides::SelectedInsightKey, 7);
    Menu().Show();
    EXPECT_EQ(insights.InsightIndex(), -1);
    EXPECT_EQ(game.Device().preferences.GetInt(CheatOverrides::SelectedInsightKey), -1);
}

TEST_F(CheatMenuTest, EachRecommendationSlotShowsItsStoryAndFixesWhatIsRecommended) {
    Launch();
    auto& recommendations = Section<CheatRecommendations>("recommendations");
    const QList<Story>& stories = game.Get<StoriesStateService>().Configuration().stories;
    // Turns a story id into its position in the catalogue, which is what the section works with.
    // For an id that is not found it would return the size of the list.
    const auto indexOf = [&](int id) { return int(std::ranges::find(stories, id, &Story::id) - stories.begin()); };
    // Nothing stored: story 9. An id that the catalogue lacks: the first title.
    Overrides().SelectRecommendedNovel(1, 4040);
    EXPECT_EQ(recommendations.Chosen().value(0), indexOf(9));
    EXPECT_EQ(recommendations.Chosen().value(1), 0);

    // Select takes a slot and a position in the list, but the preference holds the story's id, so
    // the choice does not depend on the order of the catalogue.
    recommendations.Select(1, indexOf(4));
    EXPECT_EQ(Overrides().GetRecommendedNovel(1), 4);
    // The size is one past the last valid position. The call is ignored, and slot 0 still answers
    // with its default, story 9.
    recommendations.Select(0, int(stories.size()));
    EXPECT_EQ(Overrides().GetRecommendedNovel(0), 9);

    const auto recommendedIds = [](int count) {
        QList<int> ids;
        for (const Story& story : StoriesStateExtensions::GetRecommendedStories(count)) ids << story.id;
        return ids;
    };
    // With story 9 open, the ordinary recommendations leave it out. That makes the fixed ones easy
    // to tell apart: they include 9, and even twice, since slot 2 was never set and falls back to
    // it.
    PlayerState::SetCurrentLoadedBook(9);
    EXPECT_FALSE(recommendedIds(3).contains(9));
    recommendations.SetEnabled(true);
    EXPECT_THAT(recommendedIds(3), ElementsAre(9, 4, 9));
    // An id that the catalogue lacks still takes up its slot and gives an entry with id 0, so the
    // number of recommendations stays as asked.
    Overrides().SelectRecommendedNovel(2, 4040);
    EXPECT_THAT(recommendedIds(3), ElementsAre(9, 4, 0));
}

TEST_F(CheatMenuTest, TestNotificationsAndATimersOwnReminderAreScheduled) {
    // Two reminders belong to the same timer, and the first is disabled, so that taking the first
    // enabled one instead would give a different title.
    content.Write("Configs/LocalNotificationsConfiguration.json", R"({"data": [
        {"alias": "ads_keys", "type": "KeysAds", "enabled": false},
        {"alias": "ads_diamonds", "type": "KeysAds", "enabled": true}]})");
    LaunchAgain();
    auto& notifications = Section<CheatNotifications>("notifications");
    const auto& device = game.Get<device::Notifications>();
    const auto posted = [&] { return device.Scheduled().size(); };
    // Counts are compared with what is already scheduled after the start, not with zero.
    const qsizetype before = posted();
    const QDateTime now = Clock::Current().WallTime();

    notifications.ScheduleNotification(30);
    // The silent switch applies to what is scheduled after it; the notification of 30 seconds,
    // posted before, keeps silent:False in its text.
    notifications.SetSilent(true);
    notifications.ScheduleNotification(5);
    ASSERT_EQ(posted(), before + 2);
    // The list runs by fire time and not by order of posting: the one of 5 seconds was posted
    // second and comes first. The reminder of 10 seconds later lands between the two, at index 1.
    const device::Notification& soon = device.Scheduled().first();
    EXPECT_EQ(soon.title, "Test Notification");
    EXPECT_EQ(soon.text, "Timer: 5s. silent:True");
    EXPECT_TRUE(soon.silent);
    EXPECT_EQ(now.secsTo(soon.fireTime), 5);
    EXPECT_EQ(device.Scheduled()[1].text, "Timer: 30s. silent:False");

    // The first reminder of the timer, enabled or not; a timer without one posts nothing.
    notifications.ScheduleNotificationConcrete(int(TimerType::KeysAds));
    notifications.ScheduleNotificationConcrete(int(TimerType::FortuneWheelFree));
    ASSERT_EQ(posted(), before + 3);
    const device::Notification& reminder = device.Scheduled()[1];
    EXPECT_EQ(reminder.title, game.Device().terms.Translate("LocalNotifications/ads_keys_title"));
    // The reminder comes ten seconds after it is asked for, so the tester need not wait for the
    // timer itself.
    EXPECT_EQ(now.secsTo(reminder.fireTime), 10);
}

TEST_F(CheatMenuTest, TheSwitchesAreTheDevicesPreferencesThatTheirReadersRead) {
    Launch();
    auto& notifications = Section<CheatNotifications>("notifications");
    auto& preferences = game.Device().preferences;
    EXPECT_TRUE(notifications.ResumeLastSession());
    notifications.SetResumeLastSession(false);
    notifications.SetDeeplinkTest(true);
    notifications.SetOffersTest(true);
    // The default passed here is 1, so reading 0 proves that the switch was written and is not
    // merely absent.
    EXPECT_EQ(preferences.GetInt(CheatOverrides::ResumeLastSessionEnabledKey, 1), 0);
    EXPECT_EQ(preferences.GetInt(CheatOverrides::NotificationDeeplinkTestEnabledKey), 1);
    EXPECT_EQ(preferences.GetInt(CheatOverrides::NotificationDeeplinkOffersTestEnabledKey), 1);
    Section<CheatInsights>("insights").SetTestEnabled(true);
    EXPECT_EQ(preferences.GetInt(CheatOverrides::TestInsightsEnabledKey), 1);
}

TEST_F(CheatMenuTest, TheFreeKeyCountdownLastsAsLongAsTheTesterSetFromItsNextStart) {
    Launch();
    auto& notifications = Section<CheatNotifications>("notifications");
    // 21600 seconds, or six hours, is the length that applies until the tester stores another.
    EXPECT_EQ(notifications.FreeKeyTimer(), 21600);
    notifications.SetFreeKeyTimer(60);
    EXPECT_EQ(game.Device().preferences.GetInt("FreeKeyTimer"), 60);
    // The length counts from the next start of the countdown, so one that may be running is
    // cleared before the grant begins a new one.
    PlayerState::ResetTimer(TimerType::FreeKey);
    // Ends are stored to the second.
    game.clock.SetWallTime(QDateTime(QDate(2027, 3, 1), QTime(9, 0)));
    game.Get<Wallet>().Grant(CurrencyType::Keys, 1, GrantReason::DebugConsole);
    EXPECT_EQ(TimerExtensions::GetTimerEnd(TimerType::FreeKey).count(), 60);

    // The timers list it by name, and a reminder can be asked for it by its number.
    Menu().Show();
    const QVariantList rows = Section<CheatTimers>("timers").Rows();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last().toMap()["name"].toString(), "FreeKey");
    // One second below the 60 just set, because the tick on showing the menu already takes one
    // off.
    EXPECT_EQ(rows.last().toMap()["text"].toString(), "00:00:59");
    EXPECT_EQ(notifications.TimerTypeIds().last(), 7);
}

TEST_F(CheatMenuTest, TheListedUIsAreShownOneAtATimeAndHidden) {
    Launch();
    auto& uis = Section<CheatManagedUIs>("managedUIs");
    EXPECT_TRUE(uis.Names().isEmpty());
    // The list is filled a set time after the start; the extra tenth carries the clock safely past
    // that moment.
    game.clock.Advance(CheatManagedUIs::kListDelaySeconds + 0.1);
    const QStringList names = uis.Names();
    const auto* hunt = game.FindUI<HeartHuntPopup>();
    const auto* notEnough = game.FindUI<NotEnoughPopup>();

    // Selecting only marks an entry, and ShowUI acts on it. A name missing from the list would
    // give -1 here, and the visibility check below would then fail.
    uis.Select(int(names.indexOf("HeartHuntPopup")));
    uis.ShowUI();
    EXPECT_TRUE(hunt->Visible());
    uis.Select(int(names.indexOf("NotEnoughPopup")));
    uis.ShowUI();
    EXPECT_FALSE(hunt->Visible());
    EXPECT_TRUE(notEnough->Visible());
    uis.HideUI();
    EXPECT_FALSE(notEnough->Visible());
}

TEST_F(CheatMenuTest, OtherToolsGrantAndResetHeartsResetTheTutorialsAndOpenTheNotEnoughPopups) {
    content.Write("Configs/HeartHuntConfiguration.json", R"({"eventActive": true,
        "rewards": [{"heartsGoal": 5, "diamondsReward": 10}]})");
    Launch();
    auto& tools = Section<CheatOtherTools>("otherTools");
    auto& hunt = game.Get<HeartHuntService>();
    // The popup is opened before the hearts are added, so its text has to follow each change while
    // it is on screen.
    game.FindUI<HeartHuntPopup>()->Show();
    tools.PlusHeart();
    tools.PlusHeart();
    EXPECT_EQ(hunt.FoundCount(), 2);
    EXPECT_EQ(game.FindUI<HeartHuntPopup>()->property("heartsFound").toString(), "2/5");
    tools.ResetAllHearts();
    EXPECT_EQ(hunt.FoundCount(), 0);
    EXPECT_EQ(game.FindUI<HeartHuntPopup>()->property("heartsFound").toString(), "0/5");

    auto& profile = game.Get<PlayerProfileService>();
    // Both tutorials are marked as done first; otherwise the reset would have nothing to undo and
    // the check would pass without it.
    profile.ProcessExpTutorial();
    profile.ProcessStatsTutor();
    tools.ResetTutors();
    EXPECT_FALSE(profile.ExpTutorProcessed() || profile.StatsTutorProcessed());

    // The menu slides out of the way of the popup.
    Menu().Show();
    auto* popup = game.FindUI<NotEnoughPopup>();
    // The second pass finds the popup still open from the first, so forKeys must change on a popup
    // that is already visible.
    for (const bool keys : {true, false}) {
        keys ? tools.ShowNotEnoughKeys() : tools.ShowNotEnoughDiamonds();
        EXPECT_TRUE(popup->Visible());
        EXPECT_EQ(popup->property("forKeys").toBool(), keys);
        EXPECT_FALSE(Menu().ContentShown());
    }
}

}  // namespace
