/*
 * Tests the rewards menu: daily tasks, the day's adverts, the links to social pages and the
 * notification dots. Tests launch the game themselves, some at a chosen time just before midnight,
 * then act on the tabs and compare the rows with the services behind them. State is spread over
 * the device preferences and the global save, and several tests set the two apart before launching
 * again to see which one decides. Countdowns move only with the game's clock.
 */
#include "../../services/ServicesTest.h"
#include "screens/home/navigation/HomeUI.h"
#include "screens/leagues/board/LeaderboardsPopup.h"
#include "screens/rewards/RewardMenuPopup.h"
#include "services/ads/IAdsManager.h"
#include "services/foundation/ValidDateTime.h"
#include "services/player/GlobalValues.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/progress/events/HeartHuntService.h"

namespace {

// Has to describe the same task as LoginRow, since it is used to look up that task's state and
// saved values: done after 1 login, it pays 3 diamonds.
const DailyTaskItem kLogin{false, DailyTaskType::Login, 1, CurrencyType::Diamonds, 3};

class RewardMenuTest : public ServicesTest {
protected:
    RewardMenuPopup& Menu() { return *game.FindUI<RewardMenuPopup>(); }
    DailyTasksTab& Tab() { return *Menu().Tasks(); }
    // The main list's login task comes first.
    DailyTaskItemUI& LoginRow() {
        // Looked up at every call rather than kept, so that a test sees the current row after a
        // new day. The list must not be empty.
        return *qobject_cast<DailyTaskItemUI*>(Tab().property("tasks").value<QList<QObject*>>().front());
    }
    DailyTasksService& Service() { return game.Get<DailyTasksService>(); }
    QString Time() { return Tab().property("time").toString(); }
};

TEST_F(RewardMenuTest, TheCountdownStartsTheNewDayOnceAtMidnightAndNeverShowsLessThanNothing) {
    // Twenty seconds before midnight, so the advance of forty below ends about twenty seconds into
    // the new day.
    LaunchAt("01 23:59:40");
    Menu().Show();
    // Claimed first, so that the new day has a completed row to reset.
    Tab().OnClaimReward(&LoginRow());
    QStringList labels;
    int newDays = 0;
    QObject::connect(&Tab(), &DailyTasksTab::timeChanged, [&] { labels << Time(); });
    QObject::connect(&Service(), &DailyTasksService::OnNewDay, [&] { ++newDays; });

    game.clock.Advance(40);
    EXPECT_EQ(newDays, 1);
    ASSERT_TRUE(labels.contains("00:00:00"));
    // From the first zero on, the labels with fewer than ten seconds left are counted. A few are
    // allowed while the countdown waits for the trusted clock, but not a long stay.
    EXPECT_TRUE(labels.mid(labels.indexOf("00:00:00")).filter("00:00:0").size() <= 12)
        << "it waits at nothing left only until the trusted clock has passed midnight: "
        << labels.join(' ').toStdString();
    EXPECT_TRUE(Time().startsWith("23:59:")) << Time().toStdString();
    EXPECT_FALSE(LoginRow().property("completed").toBool()) << "the rows start the new day from nothing";
    // A game that runs on past midnight has counted no login for the new day; only a start does
    // that.
    EXPECT_EQ(Service().GetTaskState(kLogin).count, 0);

    // A timer that cannot be read counts as finished: once seen, by the countdown or by the minute's check.
    PlayerState::ResetTimer(TimerType::DailyBonusEndTime);
    // Longer than a minute, so the check made each minute has run at least once. Seeing the
    // finished timer twice would give 3 instead of 2.
    game.clock.Advance(61);
    EXPECT_EQ(newDays, 2);
    Menu().Hide();
    PlayerState::ResetTimer(TimerType::DailyBonusEndTime);
    // Showing the menu makes the check by itself, with no advance of the clock.
    Menu().Show();
    EXPECT_EQ(newDays, 3);
    // The clock stands about 81 seconds after midnight, which leaves some 23:58.
    EXPECT_TRUE(Time().startsWith("23:5")) << Time().toStdString();
}

// The advert's countdown counts by itself, the trusted clock in steps: at midnight the button must not come back
// before the advert does, only to be refused.
TEST_F(RewardMenuTest, TheAdvertsCountdownEndsOnlyOnceTheAdvertIsBack) {
    LaunchAt("01 23:59:40");
    // No advert is left and the timer runs until midnight, so the button starts locked with less
    // than twenty seconds to go.
    PlayerState::SetDiamondsAdsAvailableToWatch(0);
    PlayerState::SetTimer(TimerType::DiamondsAds, ValidDateTime::UntilTomorrow());
    AdOnClick& button = *Menu().Events()->property("diamondAD").value<RewardItemView*>()->AdButton();
    std::vector<int> availableWhenUnlocked;
    QObject::connect(&button, &AdOnClick::changed, [&] {
        // Only the first unlocking is recorded, and the adverts are checked at that very moment. A
        // countdown that ended ahead of the trusted clock would record 0 here.
        if (!button.TimerShown() && availableWhenUnlocked.empty()) {
            game.Get<IAdsManager>().CheckAvailableAds();
            availableWhenUnlocked.push_back(PlayerState::DiamondsAdsAvailableToWatch());
        }
    });
    // The menu opens just as the trusted clock has taken a step, when the countdown runs furthest ahead of it.
    const QDateTime step = ValidDateTime::NowCached();
    while (ValidDateTime::NowCached() == step) game.clock.Advance(0.1);
    Menu().Show();
    ASSERT_TRUE(button.TimerShown());
    // The text reads 00:00 already while the button is still locked, so TimerShown has to be asked
    // and not the text.
    EXPECT_EQ(button.TimerText(), "00:00");

    game.clock.Advance(40);
    EXPECT_FALSE(button.TimerShown());
    EXPECT_EQ(availableWhenUnlocked, std::vector{1});
}

TEST_F(RewardMenuTest, AClaimPaysOnceAcrossADoubleTapAndAKillBetweenTheTwoFiles) {
    Launch();
    const int diamonds = PlayerState::DiamondsCount();
    Menu().Show();
    ASSERT_TRUE(LoginRow().property("claimShown").toBool());
    Tab().OnClaimReward(&LoginRow());
    // The second tap finds the reward taken: the balance rises by 3 and not by 6.
    Tab().OnClaimReward(&LoginRow());
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 3);
    EXPECT_FALSE(LoginRow().property("claimShown").toBool());

    // What each file holds when the other did not reach the disk.
    const std::tuple<const char*, bool, bool> kills[] = {
        {"the preferences were lost", false, false},
        {"the global save was lost, with the reward", true, true},
    };
    // The global save decides. With the payment recorded there, a lost preference does not make
    // the reward ready again. With both the record and the diamonds gone, it is ready again
    // although the preference says it was received.
    for (const auto& [what, globalSaveLost, readyAgain] : kills) {
        game.Device().preferences.SetInt(DailyTasksService::GetVarIsReceived(kLogin), globalSaveLost ? 1 : 0);
        if (globalSaveLost) {
            // The paid day and the balance are lost together, as they belong to the same save;
            // losing only one would be a different case.
            GlobalValues::WriteText(DailyTasksService::GetVarPaidDay(kLogin), {});
            game.Get<Wallet>().SetBalance(CurrencyType::Diamonds, diamonds);
        }
        // The launch reads what is on the disk, so the altered state must be saved before it.
        Await(game.Get<ICustomSaves>().SaveGlobalAsync(false));
        Launch();
        EXPECT_EQ(Service().GetTaskState(kLogin).isRewardReady, readyAgain) << what;
        EXPECT_EQ(PlayerState::DiamondsCount(), globalSaveLost ? diamonds : diamonds + 3) << what;
    }

    // A kill between a new day's global save and the preferences' zeroes: yesterday's episode counts no more.
    const DailyTaskItem episode{false, DailyTaskType::Episode, 1, CurrencyType::Keys, 1};
    // One episode meets the goal of 1, which makes the reward available to take in the next line.
    Service().SetTaskIncrement(DailyTaskType::Episode);
    ASSERT_TRUE(Service().TaskRewardReceived(episode));
    // Thirty hours reach beyond the coming midnight at any time of day, so the saved end belongs
    // to a later day than the counts still held in the preferences.
    PlayerState::SetTimer(TimerType::DailyBonusEndTime, std::chrono::hours(30));
    Await(game.Get<ICustomSaves>().SaveGlobalAsync(false));
    Launch();
    EXPECT_EQ(Service().GetTaskState(episode).count, 0);
    EXPECT_EQ(Service().GetTaskState(kLogin).count, 1) << "the start counts for the new day";
}

TEST_F(RewardMenuTest, TheRewardsTabOpensTheMenuAgainAfterItsOwnCloseAndItsDotsFollowTasksAndAdverts) {
    Launch();
    game.clock.Advance(5);
    auto& home = *game.FindUI<HomeUI>();
    // Reads the dots of the two tabs and then the one on the home bar, which stays lit while
    // either tab has something waiting.
    const auto dots = [&] {
        return std::tuple(Menu().property("tasksNotificationIcon").toBool(),
                          Menu().property("eventsNotificationIcon").toBool(), home.property("rewardReady").toBool());
    };
    home.OpenRewardMenu();
    EXPECT_TRUE(Menu().Visible());
    EXPECT_EQ(dots(), std::tuple(true, true, true)) << "the login and the day's adverts wait";

    // The day's adverts are used up, and the wheel's spin still waits, advert or not; then it is used up too.
    for (const TimerType timer : {TimerType::DiamondsAds, TimerType::KeysAds}) {
        // A timer that still runs means that the advert cannot be watched yet.
        PlayerState::SetTimer(timer, std::chrono::hours(1));
    }
    PlayerState::SetDiamondsAdsAvailableToWatch(0);
    PlayerState::SetKeysAdsAvailableToWatch(0);
    // The menu closes itself without the bar leaving Rewards, so the next call asks for the tab
    // that is already chosen and must still open the menu.
    Menu().Close();
    home.OpenRewardMenu();
    EXPECT_TRUE(Menu().Visible()) << "the bar still stands on Rewards";
    EXPECT_EQ(dots(), std::tuple(true, true, true));
    PlayerState::SetTimer(TimerType::FortuneWheelAds, std::chrono::hours(1));
    Menu().Close();
    home.OpenRewardMenu();
    // The wheel was the last thing waiting under events; the home dot stays on for the login task
    // alone.
    EXPECT_EQ(dots(), std::tuple(true, false, true));
    Tab().OnClaimReward(&LoginRow());
    // Claiming updates all three at once, without the menu being opened again.
    EXPECT_EQ(dots(), std::tuple(false, false, false));

    home.OpenGallery();
    EXPECT_FALSE(Menu().Visible());
}

TEST_F(RewardMenuTest, TheWeeklyCompetitionLeavesTheMenuForTheLeaderboardsWithTheBarOnHome) {
    Launch();
    auto& home = *game.FindUI<HomeUI>();
    home.OpenRewardMenu();
    Menu().OpenWeeklyCompetition();
    EXPECT_FALSE(Menu().Visible());
    // The bar returns to Home because the leaderboards have taken the menu's place, and Rewards
    // must not stay chosen under them.
    EXPECT_EQ(home.CurrentTag(), HomeUI::FromType::Home);
    EXPECT_TRUE(game.FindUI<LeaderboardsPopup>()->Visible());
}

TEST_F(RewardMenuTest, ASocialLinkPaysOnceAndRedditRevealsTheHiddenHeart) {
    // Written before the launch so that the start finds it. It puts heart 7 behind the Reddit
    // link.
    content.Write("Configs/HeartHuntConfiguration.json", R"({"eventActive": true,
        "heartPlacements": [{"place": "RedditCommunityClick", "heartId": 7}],
        "rewards": [{"heartsGoal": 3, "diamondsReward": 20}]})");
    Launch();
    EventsTab& events = *Menu().Events();
    // Finds the row of one social page and gives null if there is none; the calls below rely on a
    // row being there.
    const auto link = [&](Socials social) {
        for (QObject* view : events.property("socialRewardViews").value<QList<QObject*>>()) {
            auto* link = qobject_cast<SocialRewardView*>(view);
            if (link->Social() == social) return link;
        }
        // The cast gives both returns of the lambda the same type, without which its return type
        // could not be deduced.
        return static_cast<SocialRewardView*>(nullptr);
    };
    Menu().Show();
    const int diamonds = PlayerState::DiamondsCount();
    events.OnClickSocial(link(Socials::Instagram));
    // The second click on the same link adds nothing, so the gain stays at 10, and the link's row
    // is hidden afterwards.
    events.OnClickSocial(link(Socials::Instagram));
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 10);
    EXPECT_FALSE(link(Socials::Instagram)->View());
    EXPECT_TRUE(link(Socials::Reddit)->View());

    EXPECT_FALSE(Menu().property("heartView").toBool());
    // The heart stays hidden until this click, which is also noted in the preferences.
    events.OnClickSocial(link(Socials::Reddit));
    EXPECT_TRUE(Menu().property("heartView").toBool());
    EXPECT_EQ(game.Device().preferences.GetInt("UserProcessedRedditLink"), 1);
    game.Get<HeartHuntService>().UnlockHeart(7);
    // Shown again so that the menu decides anew about the heart, which now counts as found.
    Menu().Show();
    EXPECT_FALSE(Menu().property("heartView").toBool()) << "a found heart hides for good";
}

}  // namespace
