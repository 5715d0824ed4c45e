/*
 * Checks the services that depend on the date by launching the game at chosen times and moving its
 * clock over the boundaries. Daily tasks turn at midnight, login streaks count by elapsed hours,
 * and free weekends open and close at the start of a day. Most cases sit seconds or minutes either
 * side of a boundary, so a changed time shifts what is tested.
 */
#include "../ServicesTest.h"
#include "services/player/PlayerState.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/events/DailyTasksService.h"
#include "services/progress/events/FreeWeekendsService.h"

using CalendarTest = ServicesTest;

TEST_F(CalendarTest, DailyTasksBeginAnewAtMidnightAndOnlyThen) {
    const DailyTaskItem login{false, DailyTaskType::Login, 1, CurrencyType::Diamonds, 3};
    // Looks the service up at every call, so no reference is held across a LaunchAt.
    const auto tasks = [this]() -> DailyTasksService& { return game.Get<DailyTasksService>(); };
    LaunchAt("01 09:00:00");
    const int diamonds = PlayerState::DiamondsCount();
    tasks().TaskRewardReceived(login);

    LaunchAt("01 23:59:30");
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 3);
    EXPECT_FALSE(tasks().IsRewardReady());
    tasks().SetTaskIncrement(DailyTaskType::Episode);
    // From 23:59:30 this reaches 23:59:50, still the same day, so the reset must keep the counter
    // and the ready reward.
    game.clock.Advance(20);
    tasks().ResetService();
    EXPECT_EQ(game.Device().preferences.GetInt("DailyBonus_Counter_Login_1"), 2);
    EXPECT_TRUE(tasks().IsRewardReady());

    // Twelve seconds more make it 00:00:02 of the next day, and now the same call clears the
    // tasks.
    game.clock.Advance(12);
    tasks().ResetService();
    EXPECT_FALSE(tasks().IsRewardReady());
    LaunchAt("02 00:05:00");
    EXPECT_TRUE(tasks().GetTaskState(login).isRewardReady);

    PlayerState::ResetTimer(TimerType::DailyBonusEndTime);
    tasks().ResetService();
    EXPECT_EQ(tasks().GetTaskState(login).count, 0) << "an unreadable timer must not stop the days";
}

TEST_F(CalendarTest, ALoginDayIsTwentyFourHoursAndAWeekAwayIsABreak) {
    content.Write("Configs/AchievementsConfiguration.json", R"({"achievements": [
        {"id": 1, "type": "DailyLogin", "goal": 9}, {"id": 2, "type": "LoginAfterBreak", "goal": 8}]})");
    // Each row is judged against the launches before it. 23 hours 59 minutes after the first adds
    // no day, and 24 hours 1 minute adds one. The launch on the 12th comes a minute short of seven
    // days after the last, which ends the streak but is no break yet. The one on the 20th comes 7
    // days and 61 minutes later and is.
    const std::tuple<const char*, int, bool> launches[] = {
        {"01 12:00:00", 0, false}, {"02 11:59:00", 0, false}, {"02 12:01:00", 1, false}, {"05 12:00:00", 2, false},
        {"12 11:59:00", 0, false}, {"13 12:00:00", 1, false}, {"20 13:01:00", 0, true}};
    for (const auto& [time, streak, backFromBreak] : launches) {
        LaunchAt(time);
        EXPECT_EQ(PlayerState::GetAchievementProgress(1), streak) << time;
        EXPECT_EQ(PlayerState::IsAchievementUnlocked(2), backFromBreak) << time;
    }
}

TEST_F(CalendarTest, AFreeWeekendRunsFromMidnightToMidnightByTheTrustedClock) {
    // The first slot's start date is not in the form of the others, so the slot is skipped and
    // logged while the rest still load. Story 8 is listed in February and again in March, and the
    // February slot settles it.
    content.Write("Configs/FreeWeekendsConfiguration.json", R"({"freeWeekendSchedule": {"Slots": [
        {"Id": "typo", "LocalStartDate": "6.3.2027", "LocalEndDateExclusive": "2027-03-30", "NovelIds": [7]},
        {"LocalStartDate": "2027-02-06", "LocalEndDateExclusive": "2027-02-08", "NovelIds": [8]},
        {"LocalStartDate": "2027-03-06", "LocalEndDateExclusive": "2027-03-08", "NovelIds": [7, 8]}]}})");
    // Both launches are ten seconds before a midnight: the one that opens the weekend of the 6th,
    // and the one that ends it at the exclusive date, the 8th.
    for (const auto [time, freeBefore] : {std::pair("05 23:59:50", false), {"07 23:59:50", true}}) {
        LaunchAt(time);
        const auto& weekends = game.Get<FreeWeekendsService>();
        // The wall clock alone jumps an hour, past midnight. The answer must not change until the
        // game's clock advances the ten seconds below.
        game.clock.SetWallTime(game.clock.WallTime().addSecs(3600));
        EXPECT_EQ(weekends.IsNovelInFreeWeekend(7), freeBefore) << time;
        EXPECT_FALSE(weekends.IsNovelInFreeWeekend(8)) << "the first slot that lists a story decides";
        game.clock.Advance(10);
        EXPECT_EQ(weekends.IsNovelInFreeWeekend(7), !freeBefore) << time;
        EXPECT_EQ(weekends.FreeWeekendActive() == QDate(2027, 3, 8).startOfDay(), !freeBefore) << time;
    }
    EXPECT_TRUE(game.log.Contains("'typo' is skipped"));
}
