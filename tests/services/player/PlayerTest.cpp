/*
 * Starts, saves, resumes and uploads episodes in a stepped game with a small catalogue, and checks
 * the balances, slots and timers kept for the player. A test changes them through PlayerState or
 * EpisodeStarter and often calls Launch again to see what the next run reads back. Slots are tied
 * to the length of their script, so some tests rewrite a script file between runs. Work under way
 * finishes when its task is awaited or the clock is advanced, so the checks come after that.
 */
#include "services/ServicesTest.h"
#include "services/analytics/TimersEvent.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/GlobalValues.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

namespace {

class Player : public ServicesTest {
protected:
    // The files are written before Launch, so the game finds them when it starts. The scripts are
    // one line long, the length that the slot tests change later. Episode 4 is coming soon and has
    // no script.
    Player() {
        content.Write("Configurations/StoriesStateConfiguration.json", R"({"stories": [
            {"id": 1, "episodes": [{"id": 1, "scriptName": "one"}, {"id": 2, "scriptName": "two"},
                                   {"id": 3, "scriptName": "three"}, {"id": 4, "isComingSoon": true}]}]})");
        for (const char* name : {"one", "two", "three"}) content.Write(Format("Scripts/{0}.story", name), "@stop\n");
        Launch();
    }

    static Story TheStory() { return StoriesStateExtensions::GetCurrentStory(1); }
    EpisodeStarter& Starter() { return game.Get<EpisodeStarter>(); }
    Task<bool> Start(int episodeId) { return Starter().StartAsync(TheStory(), TheStory().FindEpisode(episodeId)); }
};

TEST_F(Player, BalancesSurviveARelaunchAndUnreadableTextIsLeftAlone) {
    EXPECT_FALSE(game.Device().preferences.HasKey("G_TotalEpisodesCount"));
    PlayerState::SetDiamondsCount(7);
    // "many" is no number, so the count reads as 0, but that 0 is not written back over the text.
    GlobalValues::WriteText("G_Keys", "many");
    Await(game.Get<ICustomSaves>().SaveGlobalAsync(true));
    Launch();
    EXPECT_EQ(PlayerState::DiamondsCount(), 7);
    EXPECT_EQ(PlayerState::KeysCount(), 0);
    EXPECT_EQ(GlobalValues::ReadText("G_Keys"), "many");
}

TEST_F(Player, OpensTheEpisodeAfterTheLastFinishedAsFarAsTheyArePlayable) {
    // Episode 2 is never marked, yet finishing 3 does not lead back to it. Nor does it lead on to
    // 4, which is coming soon, so 3 itself is opened again.
    for (const auto [finished, toOpen] : {std::pair(0, 1), {1, 2}, {3, 3}}) {
        PlayerState::SetBookPartFinished(true, 1, finished);
        EXPECT_EQ(StoriesStateExtensions::GetLastOpenedEpisodeInStory(TheStory())->id, toOpen);
    }
    EXPECT_EQ(StoriesStateExtensions::GetLastOpenedEpisodeInStory({}), nullptr);
}

TEST_F(Player, ASlotIsResumedUntilItsScriptChangesLength) {
    EXPECT_FALSE(Await(PlayerState::SlotExist(1, 1)));
    ASSERT_TRUE(Await(Start(1)));
    Await(game.Get<ICustomSaves>().SaveAsync());

    Launch();
    Await(StoriesStateExtensions::LoadEpisode("one"));
    game.clock.Advance(1);
    EXPECT_TRUE(PlayerState::IsPlayingEpisode());
    EXPECT_FALSE(PlayerState::Session().ProcessingDirectToEpisode);

    // Three lines instead of one no longer fit the length known for the slot, so the check rejects
    // it, and SlotExistFast no longer finds it either.
    content.Write("Scripts/one.story", "\n\n@stop\n");
    Launch();
    EXPECT_FALSE(Await(PlayerState::SlotExist(1, 1)));
    EXPECT_FALSE(PlayerState::SlotExistFast(1, 1));
}

TEST_F(Player, ASlotOfAScriptNeverMeasuredIsKeptAndValidatedOnceARun) {
    // Saving directly, without starting the episode, leaves the script unmeasured. The first check
    // therefore accepts the slot, and a length is on record afterwards.
    Await(PlayerState::SaveSlotAsync(1, 1));
    Launch();
    EXPECT_TRUE(Await(PlayerState::SlotExist(1, 1)));
    EXPECT_GT(game.Device().preferences.GetInt("ScriptLinesCount_one"), 0);

    content.Write("Scripts/one.story", "\n\n@stop\n");
    // The script has changed, but the slot was already validated in this run, so that result
    // stands until the next launch.
    EXPECT_TRUE(Await(PlayerState::ValidateSlot(1, 1)));
    Launch();
    EXPECT_FALSE(Await(PlayerState::ValidateSlot(1, 1)));
    EXPECT_FALSE(PlayerState::SlotExistFast(1, 1));
}

TEST_F(Player, AReplayRecordsTheEpisodePlayedAndASecondPressIsIgnored) {
    ASSERT_TRUE(Await(Start(2)));
    // The replay is not awaited yet, so the start on the next line meets one still under way and
    // gets false.
    const auto replay = Starter().RestartEpisodeAsync(TheStory(), TheStory().FindEpisode(1));
    EXPECT_FALSE(Await(Start(2)));
    EXPECT_TRUE(Await(replay));
    EXPECT_EQ(PlayerState::CurrentLoadedBookPart(), 1);
    EXPECT_EQ(PlayerState::Session().LastOpenedEpisode()->id, 1);
}

TEST_F(Player, AScriptGoneSinceTheStartKeepsItsSlotAndItsLaunchReturnsHome) {
    QFile::remove(content.Path("Scripts/three.story"));
    Await(PlayerState::SaveSlotAsync(1, 3));
    // A missing script makes the slot unusable but, unlike a changed length, does not remove it:
    // SlotExistFast still finds it.
    EXPECT_FALSE(Await(PlayerState::SlotExist(1, 3)));
    EXPECT_TRUE(PlayerState::SlotExistFast(1, 3));

    EXPECT_FALSE(Await(Start(3)));
    EXPECT_EQ(game.Device().scenes.Active(), "Home");
    EXPECT_TRUE(Await(Start(1)));
}

TEST_F(Player, EpisodesWhoseIdsReadAlikeAreCheckedApart) {
    // Written together, story 1 with episode 23 and story 12 with episode 3 both read "123". A
    // result kept under that text for the first would be taken for the second, whose recorded 99
    // lines do not match its script.
    content.Write("Configurations/StoriesStateConfiguration.json", R"({"stories": [
        {"id": 1, "episodes": [{"id": 23, "scriptName": "one"}]},
        {"id": 12, "episodes": [{"id": 3, "scriptName": "two"}]}]})");
    Launch();
    game.Device().preferences.SetInt("ScriptLinesCount_two", 99);
    Await(PlayerState::SaveSlotAsync(1, 23));
    Await(PlayerState::SaveSlotAsync(12, 3));
    EXPECT_TRUE(Await(PlayerState::SlotExist(1, 23)));
    EXPECT_FALSE(Await(PlayerState::SlotExist(12, 3)));
}

TEST_F(Player, ADirectLoadOfADamagedSlotReturnsHome) {
    Await(game.Device().data.Write("saves/Book_1_Part_1.json", R"({"ScriptPlayer.GameState": 5})"));
    Await(StoriesStateExtensions::LoadEpisode("one"));
    game.clock.Advance(3);
    EXPECT_TRUE(game.log.Contains("The episode one could not be opened"));
    EXPECT_EQ(game.Device().scenes.Active(), "Home");
    EXPECT_FALSE(PlayerState::Session().ProcessingDirectToEpisode);
    EXPECT_FALSE(TimersEvent::Instance().LoadingTimerActive());
}

TEST_F(Player, UploadsWhenAskedAndOnAPauseButNeverInATestPlay) {
    const auto save = [this](bool remote) {
        return [this, remote] { Await(game.Get<ICustomSaves>().SaveGlobalAsync(remote)); };
    };
    const auto pause = [this] {
        game.Device().lifecycle.Pause();
        game.Device().lifecycle.Resume();
    };
    const auto uploadsOf = [this](const auto& action) {
        // Comparing with the count before the action leaves out earlier uploads, and the step of
        // the clock gives the new one time to go out.
        const int before = game.Network().Count("UpdateUserData");
        action();
        game.clock.Advance(1);
        return game.Network().Count("UpdateUserData") - before;
    };
    game.clock.Advance(10);
    for (const bool testPlay : {false, true}) {
        game.TheGame().Engine().IsPlayingTest = testPlay;
        EXPECT_EQ(uploadsOf(save(false)), 0);
        EXPECT_EQ(uploadsOf(save(true)), testPlay ? 0 : 1);
        EXPECT_EQ(uploadsOf(pause), testPlay ? 0 : 1);
    }
}

TEST_F(Player, ATimerRunsOnTheValidTimeAndAResetOneIsCorrupted) {
    constexpr auto kType = TimerType::KeysAds;
    EXPECT_EQ(PlayerState::GetTimerState(kType), TimerState::NotSet);
    PlayerState::SetTimer(kType, std::chrono::seconds(30));
    // A day's jump of the wall clock does not touch the timer: only the 10 seconds advanced count,
    // so about 20 of 30 remain.
    game.clock.SetWallTime(game.clock.WallTime().addDays(1));
    game.clock.Advance(10);
    EXPECT_EQ(PlayerState::GetTimerState(kType), TimerState::InProgress);
    EXPECT_NEAR(double(TimerExtensions::GetTimerEnd(kType).count()), 20, 1);
    game.clock.Advance(20);
    EXPECT_EQ(PlayerState::GetTimerState(kType), TimerState::Finished);
    PlayerState::ResetTimer(kType);
    EXPECT_EQ(PlayerState::GetTimerState(kType), TimerState::Corrupted);
    EXPECT_EQ(TimerExtensions::GetTimerEnd(kType).count(), 0);
}

TEST_F(Player, AChangeOfTheKeysStartsTheFreeKeyCountdownForSixHoursOnlyWhenNoneIsRunning) {
    using namespace std::chrono_literals;
    constexpr auto kFreeKey = TimerType::FreeKey;
    const auto left = [&] { return double(TimerExtensions::GetTimerEnd(kFreeKey).count()); };
    // What a tester sets counts in a debug build only.
    game.Device().preferences.SetInt("FreeKeyTimer", 30);
    PlayerState::ResetTimer(kFreeKey);
    PlayerState::SetKeysCount(3);
    EXPECT_EQ(PlayerState::GetTimerState(kFreeKey), TimerState::InProgress);
    // The preference of 30 is ignored, so the full 6 * 3600 = 21600 seconds run.
    EXPECT_NEAR(left(), 21600, 1);

    game.clock.Advance(100);
    PlayerState::SetKeysCount(4);
    // Going from 3 to 4 keys lets the running countdown go on: 21600 - 100 = 21500. Once it has
    // finished, a change of the diamonds does not start it again, but the next change of the keys
    // does.
    EXPECT_NEAR(left(), 21500, 11);
    game.clock.Advance(21600);
    EXPECT_EQ(PlayerState::GetTimerState(kFreeKey), TimerState::Finished);
    PlayerState::SetDiamondsCount(9);
    EXPECT_EQ(PlayerState::GetTimerState(kFreeKey), TimerState::Finished);
    PlayerState::SetKeysCount(5);
    EXPECT_NEAR(left(), 21600, 1);
}

TEST_F(Player, AnUnreadableHistoryOrPositionReadsAsTheDefault) {
    GlobalValues::WriteText("G_PlayedStoriesHistory", "{broken");
    game.Device().preferences.SetString("CharacterDefaultPosKey", "{broken");
    EXPECT_EQ(PlayerState::GetCharacterDefaultPos(), QPointF(50, 0));
    EXPECT_TRUE(PlayerState::GetPlayedStoriesHistory().isEmpty());
    EXPECT_EQ(GlobalValues::ReadText("G_PlayedStoriesHistory"), "{broken");
    // 9, 3, 5 and again 3 end up sorted, with the repeat stored once. Writing also replaces the
    // broken text, which reading had left alone.
    for (const int story : {9, 3, 5, 3}) PlayerState::SetPlayedStory(story);
    EXPECT_EQ(GlobalValues::ReadText("G_PlayedStoriesHistory"), R"({"PlayedStories":[3,5,9]})");
}

TEST_F(Player, APlaceholderIsShownAsTheTranslatedAnonymousName) {
    game.Device().terms.SetLanguage("de");
    EXPECT_EQ(PlayerState::GetPublicPlayerName(" YOUR NAME\u200B "), "Anonymer Spieler");
    EXPECT_EQ(PlayerState::GetPublicPlayerName(" Mira "), "Mira");
}

TEST_F(Player, AnEpisodeLeftWithinADayIsOfferedAndItsLostScriptDoesNotFailTheStart) {
    ASSERT_TRUE(Await(Start(1)));
    game.Get<StoriesStateService>().SetLastOpenedEpisode("lost");
    game.Quit();
    const QDateTime left = game.clock.WallTime();
    // 25 hours after leaving is too late, while 23 hours is still in time. The last launch
    // therefore tries to preload "lost", for which there is no script, and logs the failure
    // instead of stopping.
    game.clock.SetWallTime(left.addSecs(25 * 3600));
    EXPECT_FALSE(game.Get<StoriesStateService>().HasEpisodeToResume());
    game.clock.SetWallTime(left.addSecs(23 * 3600));
    Launch();
    EXPECT_TRUE(game.log.Contains("The episode to resume was not preloaded"));
}

}  // namespace
