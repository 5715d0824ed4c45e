#include "services/ServicesTest.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/GlobalValues.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

namespace {

class Player : public ServicesTest {
protected:
    Player() {
        content.Write("Configurations/StoriesStateConfiguration.json", R"({"stories": [
            {"id": 1, "episodes": [{"id": 1, "scriptName": "one"}, {"id": 2, "scriptName": "two"},
                                   {"id": 3, "scriptName": "lost"}, {"id": 4, "isComingSoon": true}]}]})");
        content.Write("Scripts/one.story", "@stop\n");
        content.Write("Scripts/two.story", "@stop\n");
        Launch();
    }

    static Story TheStory() { return StoriesStateExtensions::GetCurrentStory(1); }
    static EpisodeStarter& Starter() { return novel::Get<EpisodeStarter>(); }
    static Task<bool> Start(int episodeId) {
        return Starter().StartAsync(TheStory(), TheStory().FindEpisode(episodeId));
    }
};

TEST_F(Player, BalancesSurviveARelaunchAndUnreadableTextIsLeftAlone) {
    EXPECT_FALSE(game.Device().preferences.HasKey("G_TotalEpisodesCount"));
    PlayerState::SetDiamondsCount(7);
    GlobalValues::WriteText("G_Keys", "many");
    Await(novel::Get<ICustomSaves>().SaveGlobalAsync(true));
    Launch();
    EXPECT_EQ(PlayerState::DiamondsCount(), 7);
    EXPECT_EQ(PlayerState::KeysCount(), 0);
    EXPECT_EQ(GlobalValues::ReadText("G_Keys"), "many");
}

TEST_F(Player, OpensTheEpisodeAfterTheLastFinishedAsFarAsTheyArePlayable) {
    for (const auto [finished, toOpen] : {std::pair(0, 1), {1, 2}, {3, 3}}) {
        PlayerState::SetBookPartFinished(true, 1, finished);
        EXPECT_EQ(StoriesStateExtensions::GetLastOpenedEpisodeInStory(TheStory())->id, toOpen);
    }
    EXPECT_EQ(StoriesStateExtensions::GetLastOpenedEpisodeInStory({}), nullptr);
}

TEST_F(Player, ASlotIsResumedUntilItsScriptChangesLength) {
    EXPECT_FALSE(Await(PlayerState::SlotExist(1, 1)));
    ASSERT_TRUE(Await(Start(1)));
    Await(novel::Get<ICustomSaves>().SaveAsync());

    Launch();
    Await(StoriesStateExtensions::LoadEpisode("one"));
    game.clock.Advance(1);
    EXPECT_TRUE(PlayerState::IsPlayingEpisode());
    EXPECT_FALSE(PlayerState::Session().ProcessingDirectToEpisode);

    content.Write("Scripts/one.story", "\n\n@stop\n");
    Launch();
    EXPECT_FALSE(Await(PlayerState::SlotExist(1, 1)));
    EXPECT_FALSE(PlayerState::SlotExistFast(1, 1));
}

TEST_F(Player, AReplayRecordsTheEpisodePlayedAndASecondPressIsIgnored) {
    ASSERT_TRUE(Await(Start(2)));
    const auto replay = Starter().RestartEpisodeAsync(TheStory(), TheStory().FindEpisode(1));
    EXPECT_FALSE(Await(Start(2)));
    EXPECT_TRUE(Await(replay));
    EXPECT_EQ(PlayerState::CurrentLoadedBookPart(), 1);
    EXPECT_EQ(PlayerState::Session().LastOpenedEpisode()->id, 1);
}

TEST_F(Player, AMissingScriptKeepsItsSlotAndItsLaunchReturnsHome) {
    Await(PlayerState::SaveSlotAsync(1, 3));
    EXPECT_FALSE(Await(PlayerState::SlotExist(1, 3)));
    EXPECT_TRUE(PlayerState::SlotExistFast(1, 3));

    EXPECT_FALSE(Await(Start(3)));
    EXPECT_EQ(game.Device().scenes.Active(), "Home");
    EXPECT_TRUE(Await(Start(1)));
}

}  // namespace
