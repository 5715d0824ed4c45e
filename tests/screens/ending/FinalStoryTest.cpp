/*
 * Checks the screen shown at the end of an episode: its counting of progress, its buttons, its
 * restarts, its stat bars and its cards. Episodes are not played to their end; a test starts one
 * through the starter and then shows the screen, and it is this Show that counts the episode.
 * Scene changes and rewards take time, so the clock is advanced after a button before the result
 * is read. The screen works from the running session, the stored state of the player and the
 * catalogue, and several tests make these disagree on purpose.
 */
#include <QFile>

#include "../../services/ServicesTest.h"
#include "novel/uis/Navigator.h"
#include "screens/ending/FinalStoryUI.h"
#include "screens/ending/FinalStory_Stats.h"
#include "screens/episode/EpisodeLinks.h"
#include "screens/episode/launch/RestartConfirmationPanel.h"
#include "screens/shared/ConfirmationUI.h"
#include "screens/shared/stats/StatHolder.h"
#include "services/abtests/AbTestsService.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/foundation/SceneNames.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/player/Wallet.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "ui/widgets/ToastUI.h"

namespace {

// The id of the story used here unless a test brings its own; it has three episodes, so episode 3
// is its last.
constexpr int kMoon = 2;

class FinalStoryTest : public ServicesTest {
protected:
    FinalStoryTest() {
        // The scripts are written before the launch and stop after one line, so a started episode
        // stays open for as long as a test needs it.
        for (const QString name : {"moon_1", "moon_2", "moon_3"})
            content.Write("Scripts/" + name + ".story", "One.\n@stop\n");
        Launch();
    }

    FinalStoryUI& Screen() { return *game.FindUI<FinalStoryUI>(); }

    void Begin(int episodeId) {
        // Fetched from the catalogue at each call, since a test may have launched again in
        // between.
        const Story story = StoriesStateExtensions::GetCurrentStory(kMoon);
        Await(game.Get<EpisodeStarter>().StartAsync(story, story.FindEpisode(episodeId)));
    }
    // Starts the episode and goes straight to the end screen, without running the script to its
    // end.
    void Finish(int episodeId) {
        Begin(episodeId);
        Screen().Show();
    }
};

TEST_F(FinalStoryTest, ASlotNeverBringsItBackAndOnlyTheFirstPlayCounts) {
    Finish(3);
    game.clock.Advance(10);
    const int experience = PlayerState::PlayerTotalExp();
    EXPECT_GT(experience, 0);

    // The slot is saved while the end screen is open. Loading it must neither reopen the screen
    // nor grant the experience again.
    Await(PlayerState::SaveSlotAsync(kMoon, 3));
    Await(PlayerState::LoadSlotAsync(kMoon, 3));
    game.clock.Advance(10);
    EXPECT_FALSE(Screen().Visible());
    EXPECT_EQ(PlayerState::PlayerTotalExp(), experience);

    // The same episode is finished a second time and the game started anew; both counters must
    // still say 1.
    Finish(3);
    Launch();
    EXPECT_GE(PlayerState::PlayerTotalExp(), experience);
    EXPECT_EQ(PlayerState::CompletedEpisodesCount(), 1);
    EXPECT_EQ(PlayerState::CompletedNovelsCount(), 1);
}

TEST_F(FinalStoryTest, ItsButtonsActOnceAndOnTheEpisodeJustPlayed) {
    Finish(1);
    // The part comes first in this setter and the book second. Storing 3 here contradicts the
    // session, which has just played episode 1: a button that trusted the stored part would not
    // lead to episode 2.
    PlayerState::SetLastOpenedPartInBook(3, kMoon);
    // Three presses in a row, of which only the first may act. One unlock is counted, episode 2
    // opens and episode 3 stays locked.
    Screen().UnlockNewEpisode();
    Screen().UnlockNewEpisode();
    Screen().OnClose();
    game.clock.Advance(3);
    EXPECT_TRUE(IsSceneActive(SceneNames::Game));
    EXPECT_EQ(PlayerState::Session().LastOpenedEpisode()->id, 2);
    EXPECT_EQ(PlayerState::TotalEpisodesCount(), 1);
    EXPECT_FALSE(PlayerState::IsChapterUnlocked(kMoon, 3));

    // The reverse case: episode 2 is running while the stored part says 1. Closing stores 2 again
    // and does not mark episode 3 as finished.
    PlayerState::SetLastOpenedPartInBook(1, kMoon);
    Screen().Show();
    Screen().OnClose();
    game.clock.Advance(3);
    EXPECT_EQ(PlayerState::GetLastOpenedPartInBook(kMoon), 2);
    EXPECT_FALSE(PlayerState::GetBookPartFinished(kMoon, 3));

    Finish(3);
    Screen().RestartCompletedNovel();
    game.clock.Advance(1);
    auto* dialog = game.FindUI<RestartConfirmationPanel>();
    // After episode 3 the dialog offers episode 2, and confirming it makes that the session's
    // episode.
    EXPECT_EQ(dialog->property("episodeNumber").toInt(), 2);
    dialog->ConfirmEpisode();
    game.clock.Advance(3);
    EXPECT_EQ(PlayerState::Session().LastOpenedEpisode()->id, 2);
}

// Both ways of restarting from the end screen tell the reader, at home and once, when the episode cannot be opened
// again: here its script has gone since the catalogue was read.
TEST_F(FinalStoryTest, ARestartThatCannotStartIsToldAtHome) {
    // Must match the id in the configuration below, which replaces the catalogue with this single
    // story.
    constexpr int kLost = 77;
    content.Write("Configs/StoriesStateConfiguration.json", R"({"stories": [{"id": 77, "title": "Lost", "episodes": [
        {"id": 1, "time": 5, "scriptName": "lost_1"}, {"id": 2, "time": 5, "scriptName": "lost_2"},
        {"id": 3, "time": 5, "scriptName": "lost_3"}]}]})");
    for (const QString name : {"lost_1", "lost_2", "lost_3"})
        content.Write("Scripts/" + name + ".story", "One.\n@stop\n");
    Launch();
    // Removed only after the launch, so the catalogue still lists the episodes. The script of
    // episode 3 stays, because each pass starts that episode before it restarts to an earlier one.
    for (const QString name : {"lost_1", "lost_2"}) QFile::remove(content.Path() + "/Scripts/" + name + ".story");

    for (const RestartType kind : {RestartType::Episode, RestartType::Novel}) {
        const Story story = StoriesStateExtensions::GetCurrentStory(kLost);
        Await(game.Get<EpisodeStarter>().StartAsync(story, story.FindEpisode(3)));
        Screen().Show();
        Screen().RestartCompletedNovel();
        game.clock.Advance(1);
        auto& dialog = *game.FindUI<RestartConfirmationPanel>();
        kind == RestartType::Episode ? dialog.ConfirmEpisode() : dialog.ConfirmNovel();
        game.clock.Advance(3);

        const std::string what = EnumName(kind).toStdString();
        EXPECT_TRUE(IsSceneActive(SceneNames::Home)) << what;
        EXPECT_FALSE(game.FindUI<ToastUI>()->Visible()) << what;
        // The message appears in the restart dialog itself, in its notifying state, and not as a
        // toast as well.
        EXPECT_TRUE(dialog.Visible() && dialog.property("notifying").toBool()) << what;
        EXPECT_EQ(dialog.property("message").toString(), "The episode could not be restarted. Please try again later.")
            << what;
        // Closes the message, so that the second pass cannot mistake it for its own.
        dialog.Cancel();
        game.clock.Advance(1);
    }
}

TEST_F(FinalStoryTest, AStoryThatTheCatalogueLacksStillCounts) {
    Begin(1);
    // Changed after the episode has started, so the end screen meets a book id without a catalogue
    // entry. The episode and its experience must be counted all the same.
    PlayerState::SetCurrentLoadedBook(404);
    Screen().Show();
    game.clock.Advance(10);
    EXPECT_EQ(PlayerState::CompletedEpisodesCount(), 1);
    EXPECT_GT(PlayerState::PlayerTotalExp(), 0);
}

TEST_F(FinalStoryTest, LeavingAtOnceKeepsTheFreeCardForLater) {
    Finish(1);
    Screen().OnClose();
    // Closed before the clock has moved at all. The free card stays locked and its tutorial
    // unseen, so both can still come later.
    game.clock.Advance(3);
    EXPECT_FALSE(PlayerState::IsUnlockArt(kMoon, 1, 1));
    EXPECT_FALSE(game.Get<PlayerProfileService>().ArtsTutorProcessed());
}

TEST_F(FinalStoryTest, OnlyTheStatsThatCanBeReadGetABar) {
    const auto part = std::make_shared<StoryPart>();
    part->id = 2;
    // Each entry names the variable for the value before and the one for the value now. The first
    // has no setting, the second holds text that is no number, and only the third can be drawn.
    part->statsToShow = {{"", "G_NoSetting"}, {"", "G_Moon_Nerve"}, {"G_Moon_Wit_1", "G_Moon_Wit"}};
    GlobalValues::WriteText("G_Moon_Nerve", "many");
    GlobalValues::WriteInt("G_Moon_Wit_1", 7);
    GlobalValues::WriteInt("G_Moon_Wit", 4);
    game.Device().preferences.SetString("StatToShow2", "G_Moon_Wit");
    game.Device().preferences.SetInt("G_Moon_Wit_before_episode", 2);

    // Both ways of building the bars give 4 as the present value but take the earlier one from
    // different places: 7 from G_Moon_Wit_1 for the episode, and 2 from the preference ending in
    // _before_episode for the test mode.
    for (const auto& [bars, before] :
         {std::pair{
              FinalStory_Stats::Initialize(game.Get<NovelsStatsService>(), game.Get<AbTestsService>(), part, false), 7},
          {FinalStory_Stats::InitializeTest(game.Get<NovelsStatsService>(), game.Device().preferences), 2}}) {
        // An assertion, because the next lines read the first bar.
        ASSERT_EQ(bars.size(), 1);
        EXPECT_EQ(bars[0].value<StatHolder>().before, before);
        EXPECT_EQ(bars[0].value<StatHolder>().now, 4);
    }
}

TEST_F(FinalStoryTest, TheTestModeLaysOutEitherEndWithTheTestStatsUntilTheNextShow) {
    Begin(3);
    auto& preferences = game.Device().preferences;
    preferences.SetString("StatToShow1", "G_Moon_Wit");
    preferences.SetString("StatToShow2", "G_Tide_Courage");
    const auto shown = [&] {
        const bool complete = Screen().property("storyComplete").toBool();
        // The two properties must agree in either layout, so this is checked at each call.
        EXPECT_EQ(Screen().property("lastAvailable").toBool(), complete);
        return std::pair{complete, Screen().property("stats").toList().size()};
    };
    // The regular variant offers a next episode that the story does not have.
    for (const bool isFinalEpisode : {false, true}) {
        Screen().ShowTest(isFinalEpisode);
        // The size is wrapped in qsizetype so that both pairs have the same type. The two bars
        // come from the two preferences set above.
        EXPECT_EQ(shown(), std::pair(isFinalEpisode, qsizetype(2)));
        EXPECT_EQ(Screen().property("hasNext").toBool(), !isFinalEpisode);
        EXPECT_FALSE(game.Get<novel::Navigator>().IsShowing<INavigationBar>());
        Screen().Hide();
    }
    // Leaves the screen in the regular layout, so that the real Show below has something to undo:
    // episode 3 is the last one, and the story must read as complete.
    Screen().ShowTest(false);
    Screen().Hide();
    // The last episode of a story that is out.
    Screen().Show();
    EXPECT_EQ(shown().first, true);
    EXPECT_FALSE(Screen().property("hasNext").toBool());
}

TEST_F(FinalStoryTest, ItsAbTestChangesTheCounterTheStatsOfAFinishedStoryAndTheRestartReports) {
    for (const QString variant : {"v1", "v2"}) {
        SCOPED_TRACE(variant.toStdString());
        const bool second = variant == "v2";
        // The raw string ends after the opening quote of the value, and the last piece adds the
        // closing quote and brace. For v1 the file reads {"final_screen_abtest": "v1"}.
        content.Write("backend/remote-config.json", R"({"final_screen_abtest": ")" + variant.toUtf8() + "\"}");
        Launch();
        StartAnalytics();
        // Five stats have values, one more than the first variant shows, so the limit of four can
        // be told from the five of the second.
        for (const QString stat : {"Wit", "Nerve", "Theo", "Idris", "Noor"}) {
            GlobalValues::WriteInt("G_Moon_" + stat, 4);
            GlobalValues::WriteInt("G_Moon_" + stat + "_2", 2);
        }
        const auto restarts = [&] { return game.Network().DeliveredEvents("finished_episode_screen_restart"); };
        // Only the difference is compared, so events delivered earlier do not count towards this
        // pass.
        const qsizetype restartsBefore = restarts().size();

        Finish(3);
        // Compared as a truth value: the coloured counter must appear in the second variant and
        // must not in the first.
        EXPECT_EQ(Screen().property("partOfNovel").toString() == "<color #E18D9B>3</color> / 3", second);
        EXPECT_EQ(Screen().property("stats").toList().size(), second ? 5 : 4);
        // Exactly the price of one restart, so an end at zero shows that it was charged.
        PlayerState::SetKeysCount(PlayerState::ResetEpisodePrice);
        Screen().RestartConfirmation();
        game.FindUI<ConfirmationUI>()->Confirm();
        game.clock.Advance(3);
        EXPECT_EQ(PlayerState::KeysCount(), 0);

        // Two for the press, and one for the restart itself but in the second variant.
        EXPECT_EQ(restarts().size() - restartsBefore, second ? 2 : 3);
        EXPECT_EQ(game.Network().DeliveredEvents("finished_episode_screen_shown").last()["fes_type_test"], variant);
    }
}

TEST_F(FinalStoryTest, ACardIsChargedOnceAndOnlyWhenItCanBePaid) {
    // The card is built directly, with a price of 25 and no parent, so the outcome depends only on
    // the balance.
    StoryFinalArtItem card(game.Get<GalleryService>(), game.Get<Wallet>(), game.Get<novel::Navigator>(), kMoon, 1,
                           {.id = 2, .price = 25}, nullptr);
    auto* dialog = game.FindUI<ConfirmationUI>();
    // The rows share one card and so depend on their order. With 24 the card stays locked and the
    // dialog open; with 25 it is bought and nothing is left; with 30 it is already unlocked, and
    // confirming again takes nothing.
    for (const auto& [balance, left, unlocked] : {std::tuple{24, 24, false}, {25, 0, true}, {30, 30, true}}) {
        PlayerState::SetDiamondsCount(balance);
        card.Unlock();
        dialog->Confirm();
        EXPECT_EQ(PlayerState::DiamondsCount(), left);
        EXPECT_EQ(card.IsUnlocked(), unlocked);
        EXPECT_EQ(dialog->Visible(), !unlocked);
    }
}

}  // namespace
