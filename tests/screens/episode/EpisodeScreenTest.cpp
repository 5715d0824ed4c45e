/*
 * Drives the episode screen on a simulated clock and compares what it shows with the player state,
 * the loading panel, the restart dialog and the toast. The fixture writes small story scripts and
 * launches the game; the tests open an episode through InitAndShow, let the clock run so that
 * pending work can finish, press a button and let it run again. What is read after a press
 * therefore depends on the advance before it. Tests that need an episode with a saved slot read it
 * first and leave it by saving, resetting the story state and loading the home scene.
 */
#include "../../services/ServicesTest.h"
#include "novel/state/StateManager.h"
#include "novel/uis/UIManager.h"
#include "screens/episode/EpisodeScreenUI.h"
#include "screens/exit/ExitPopup.h"
#include "screens/shared/loading/LoadingPanel.h"
#include "screens/shared/tile/StoryPreviewOnExit.h"
#include "services/foundation/SceneNames.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "ui/widgets/ToastUI.h"

namespace {

// Story ids whose states the expectations rely on: 2 and 1 can be played, 5 shows a locked title,
// and 7 is only announced, for Mar 21.
constexpr int kMoon = 2;
constexpr int kTable = 1;
constexpr int kSideStory = 5;
constexpr int kAnnounced = 7;

class EpisodeScreenTest : public ServicesTest {
protected:
    EpisodeScreenTest() {
        // The scripts are written before Launch, so that the game has them from its start. With
        // three episodes of moon a test can finish, replay or restart one in the middle.
        for (const QString name : {"moon_1", "moon_2", "moon_3", "table_1"}) {
            content.Write("Scripts/" + name + ".story", "One.\nTwo.\n@stop\n");
        }
        Launch();
    }

    // Looked up anew at each call, since a test may launch the game again and a reference kept
    // from before would belong to the old one.
    EpisodeScreenUI& Screen() { return *game.FindUI<EpisodeScreenUI>(); }
    LoadingPanel& Loading() { return *game.FindUI<LoadingPanel>(); }

    // Leaves the clock alone, so whatever the opening has to load is still pending on return.
    // Tests use this to open another story over an unfinished opening.
    void BeginToOpen(int storyId, int episodeId) {
        const Story story = StoriesStateExtensions::GetCurrentStory(storyId);
        Screen().InitAndShow(story, story.FindEpisode(episodeId));
    }
    void Open(int storyId, int episodeId) {
        BeginToOpen(storyId, episodeId);
        game.clock.Advance(1);
    }
    // Two seconds let a launch come to its end, whether the episode starts or fails.
    void Play() {
        Screen().StartButton()->Click();
        game.clock.Advance(2);
    }
    void ReadAndLeave(int storyId, int episodeId) {
        Open(storyId, episodeId);
        Play();
        Leave(storyId, episodeId);
    }
    // The order matters: the slot is saved while the episode's state still exists, and only then
    // is the state reset and the scene changed.
    void Leave(int storyId, int episodeId) {
        Await(PlayerState::SaveSlotAsync(storyId, episodeId));
        Await(game.Get<novel::StateManager>().ResetStateAsync());
        LoadScene(SceneNames::Home);
        game.clock.Advance(1);
    }
    void ExpectPlaying(int storyId, int episodeId) {
        EXPECT_TRUE(PlayerState::IsPlayingEpisode());
        EXPECT_EQ(PlayerState::CurrentLoadedBook(), storyId);
        EXPECT_EQ(PlayerState::CurrentLoadedBookPart(), episodeId);
        EXPECT_EQ(PlayerState::Session().LastOpenedEpisode()->id, episodeId);
    }
};

TEST_F(EpisodeScreenTest, AReplayIsTheCurrentEpisodeAndASecondPressIsIgnored) {
    // Episode 3 is recorded as the last opened one, so replaying episode 1 shows whether a replay
    // moves that record back. It has to stay at 3.
    PlayerState::SetLastOpenedPartInBook(3, kMoon);
    int launches = 0;
    QObject::connect(&game.Get<EpisodeStarter>(), &EpisodeStarter::OnEpisodeLoadingStarted, [&] { ++launches; });
    Open(kMoon, 1);
    // The clock stands still between this press and the one inside Play, so the second press meets
    // a launch that has not finished. One loading start is expected for both.
    Screen().StartButton()->Click();
    Play();

    EXPECT_EQ(launches, 1);
    ExpectPlaying(kMoon, 1);
    EXPECT_EQ(PlayerState::GetLastOpenedPartInBook(kMoon), 3);
}

TEST_F(EpisodeScreenTest, ThePlayButtonLooksLikeWhatAPressDoesAndOnlyAPlayedStoryOffersARestart) {
    struct Case {
        int storyId;
        QString caption;
        bool pressable;
        bool accented;
        QString releaseDate;
    };
    // The playable story comes last because playing it leaves an episode running, and the rows
    // before it expect none. A locked story can still be pressed, but without the accent, since
    // the press opens a notice and not the episode.
    const Case cases[] = {
        {kSideStory, "Episode/locked_title", true, false, ""},
        {kAnnounced, "Auto/coming_soon", false, false, "Mar 21"},
        {kMoon, "Auto/play", true, true, ""},
    };
    for (const auto& [storyId, caption, pressable, accented, releaseDate] : cases) {
        Open(storyId, 1);
        const TitleStartStoryButton& button = *Screen().StartButton();
        const auto details = Screen().property("details").value<EpisodeDetails>();
        EXPECT_EQ(button.CaptionTerm(), caption) << storyId;
        EXPECT_EQ(button.Pressable(), pressable) << storyId;
        EXPECT_EQ(button.property("accented").toBool(), accented) << storyId;
        EXPECT_EQ(details.releaseDate, releaseDate) << storyId;
        EXPECT_FALSE(details.canRestart) << storyId;

        // The same press goes to all three rows: only moon starts an episode, only the side story
        // opens the notice, and the announced story does neither.
        Play();
        EXPECT_EQ(PlayerState::IsPlayingEpisode(), storyId == kMoon) << storyId;
        EXPECT_EQ(Screen().property("unavailableNoticeOpen").toBool(), storyId == kSideStory) << storyId;
    }

    // Leaving saves a slot for the episode, which turns the caption from play to continue and
    // brings the offer to restart.
    Leave(kMoon, 1);
    Open(kMoon, 1);
    EXPECT_EQ(Screen().StartButton()->CaptionTerm(), "Auto/continue");
    EXPECT_TRUE(Screen().property("details").value<EpisodeDetails>().canRestart);
}

TEST_F(EpisodeScreenTest, RestartingAnUnbegunEpisodeReplaysTheOneBefore) {
    // Episodes 1 and 2 are finished and 3 was never begun, so the dialog names episode 2.
    // Confirming takes the finished mark from 2 alone; episode 1 keeps its own.
    PlayerState::SetBookPartFinished(true, kMoon, 1);
    PlayerState::SetBookPartFinished(true, kMoon, 2);
    Open(kMoon, 3);
    Screen().OnClickRestart();
    game.clock.Advance(1);
    auto& dialog = *game.FindUI<RestartConfirmationPanel>();
    EXPECT_EQ(dialog.property("episodeNumber").toInt(), 2);
    dialog.ConfirmEpisode();
    game.clock.Advance(2);

    ExpectPlaying(kMoon, 2);
    EXPECT_TRUE(PlayerState::GetBookPartFinished(kMoon, 1));
    EXPECT_FALSE(PlayerState::GetBookPartFinished(kMoon, 2));
}

TEST_F(EpisodeScreenTest, AFinishedStoryStaysFinishedAsLongAsItsOwnSlotExists) {
    ReadAndLeave(kMoon, 3);
    PlayerState::SetBookPartFinished(true, kMoon, 3);
    // After a relaunch the slot has to be read and checked again, which takes time.
    Await(game.Get<ICustomSaves>().SaveGlobalAsync(true));
    game.clock.Advance(1);
    Launch();
    // This opening gets no time to finish, so moon is opened over it while its own slot still has
    // to be checked after the relaunch.
    BeginToOpen(kTable, 1);
    Open(kMoon, 3);
    EXPECT_FALSE(Screen().StartButton()->Shown());
    EXPECT_TRUE(PlayerState::GetBookPartFinished(kMoon, 3));

    // Without its slot the finished mark no longer holds: opening the episode again clears it and
    // brings the start button back.
    PlayerState::DeleteSlot(kMoon, 3);
    Open(kMoon, 3);
    EXPECT_TRUE(Screen().StartButton()->Shown());
    EXPECT_FALSE(PlayerState::GetBookPartFinished(kMoon, 3));
}

TEST_F(EpisodeScreenTest, LateCoversNeverLandOnAnotherStory) {
    Open(kTable, 1);
    // Moon is overtaken at once, so its cover can only arrive during the second that the next Open
    // lets pass. By then the table's cover must stand on both the screen and the loading panel,
    // with no loading flag left behind.
    BeginToOpen(kMoon, 2);
    Open(kTable, 1);
    EXPECT_TRUE(Screen().property("cover").toString().endsWith("table"));
    EXPECT_TRUE(Loading().property("image").toString().endsWith("table"));
    EXPECT_EQ(Loading().property("coverTemplate").toString(), "");
    EXPECT_FALSE(Screen().property("coverLoading").toBool());
}

TEST_F(EpisodeScreenTest, AFailedLaunchTellsThePlayerAndEndsAtHome) {
    Story story = StoriesStateExtensions::GetCurrentStory(kMoon);
    // Only this copy of the story is changed. No script named lost is written by the fixture, so
    // the episode opens as usual and fails once it is launched.
    story.episodes = {std::make_shared<StoryPart>(StoryPart{.id = 1, .scriptName = "lost"})};
    Screen().InitAndShow(story, story.episodes.first());
    game.clock.Advance(1);
    Play();

    EXPECT_TRUE(IsSceneActive(SceneNames::Home));
    EXPECT_TRUE(game.FindUI<ToastUI>()->Visible());
    EXPECT_FALSE(Loading().Visible());
}

TEST_F(EpisodeScreenTest, AFailedRestartIsToldByTheRestartDialogUntilClosed) {
    Story story = StoriesStateExtensions::GetCurrentStory(kMoon);
    story.episodes = {std::make_shared<StoryPart>(StoryPart{.id = 1, .scriptName = "lost"})};
    Screen().InitAndShow(story, story.episodes.first());
    game.clock.Advance(1);
    Screen().OnClickRestart();
    game.clock.Advance(1);
    auto& dialog = *game.FindUI<RestartConfirmationPanel>();
    ASSERT_TRUE(dialog.Visible());
    dialog.ConfirmEpisode();
    game.clock.Advance(2);

    // The failure ends at home as with the play button, but here the dialog carries the message,
    // so the toast must stay hidden.
    EXPECT_TRUE(IsSceneActive(SceneNames::Home));
    EXPECT_FALSE(game.FindUI<ToastUI>()->Visible());
    EXPECT_TRUE(dialog.Visible());
    EXPECT_TRUE(dialog.property("notifying").toBool());
    EXPECT_EQ(dialog.property("message").toString(), "The episode could not be restarted. Please try again later.");
    // While the notice stands, a second one returns already done, so its caller does not wait, and
    // a confirmation does not close the dialog. Cancel does.
    const Task<> again = dialog.NotifyAsync("Another");
    EXPECT_TRUE(again.IsDone());
    dialog.ConfirmNovel();
    EXPECT_TRUE(dialog.Visible());
    dialog.Cancel();
    game.clock.Advance(1);
    EXPECT_FALSE(dialog.Visible());

    // The next question is a question again.
    Screen().OnClickRestart();
    game.clock.Advance(1);
    EXPECT_FALSE(dialog.property("notifying").toBool());
}

TEST_F(EpisodeScreenTest, TheLeavePopupsRecommendationSavesTheRunningEpisodeFirst) {
    Open(kMoon, 1);
    Play();
    // With the slot gone beforehand, its existence at the end proves that pressing the
    // recommendation saved moon before the table story started.
    PlayerState::DeleteSlot(kMoon, 1);
    game.FindUI<ExitPopup>()->Show();
    StoryPreviewOnExit tile;
    tile.SetTiles(&game.Get<StoryTiles>());
    tile.SetStoryId(kTable);
    tile.ActiveObject();
    game.clock.Advance(2);

    ExpectPlaying(kTable, 1);
    EXPECT_TRUE(PlayerState::SlotExistFast(kMoon, 1));
}

TEST_F(EpisodeScreenTest, TheLoadingScreenRotatesItsTipsAndAShowCallsOffAPendingHide) {
    Open(kMoon, 1);
    Loading().Show();
    const QString first = Loading().Tip();
    game.clock.Advance(3.1);
    EXPECT_NE(Loading().Tip(), first);

    // Hiding takes longer than 0.3 seconds, so Show arrives while it is pending. The further
    // second would let a hide that was not called off take effect.
    Loading().Hide();
    game.clock.Advance(0.3);
    Loading().Show();
    game.clock.Advance(1);
    EXPECT_TRUE(Loading().Visible());
}

}  // namespace
