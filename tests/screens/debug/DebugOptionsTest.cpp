/*
 * Runs the debug console's options by name, the way the panel does, and checks their effect on the
 * player's state, variables and preferences. An option is found in the console's list and then
 * run, written or read through its own callbacks. Opening the panel starts the console and begins
 * recording the names of options that announce a change. Work that goes on in the background, such
 * as scans, saves and episode starts, finishes only when a test advances the clock.
 */
#include "../../services/ServicesTest.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/ContinueInputUI.h"
#include "novel/uis/Navigator.h"
#include "screens/debug/cheat/CheatMenuUI.h"
#include "screens/playback/header/InGameHeader.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/debug/DebugRelationsService.h"
#include "services/debug/StatName.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

namespace {

using testing::Contains;

// The id of the story whose scripts are moon_1 to moon_3. It also appears inside variable names,
// as in G_Book_2_Chapter_1_Finished.
constexpr int kMoon = 2;

// The options as the console sees them, by name.
class DebugOptionsTest : public ServicesTest {
protected:
    ui::DebugConsole& Console() { return game.TheGame().Console(); }

    // Searches the list at each call. An unknown name throws with that name in the message, so a
    // renamed option fails the test clearly instead of dereferencing the end of the list.
    const ui::DebugOption& Option(const QString& name) {
        const auto& options = Console().Options();
        const auto found = std::ranges::find(options, name, &ui::DebugOption::name);
        if (found == options.end()) throw Error("no option " + name);
        return *found;
    }
    void Run(const QString& name) { Option(name).run(); }
    void Write(const QString& name, const QVariant& value) { Option(name).write(value); }
    QVariant Read(const QString& name) { return Option(name).read(); }

    // As a tester does: the console started, the panel open.
    void OpenPanel() {
        Console().Start();
        Console().ShowPanel();
        // Connected after the panel is shown, so announcements made while it opens are not
        // recorded.
        QObject::connect(&Console(), &ui::DebugConsole::OnOptionChanged,
                         [this](const QString& name) { announced << name; });
    }

    QString Variable(const QString& name) { return game.Get<novel::VariableManager>().GetVariableValue(name); }

    QStringList announced;
};

TEST_F(DebugOptionsTest, DoNothingUntilTheEngineIsInitialized) {
    // The options already exist before the engine does. Until then a read gives a neutral value,
    // zero or empty text, and a run or a write has no effect and must not throw.
    EXPECT_EQ(Read("ConfigureDiamonds"), 0);
    EXPECT_EQ(Read("StoryName"), "");
    Run("SetLevel99");
    Run("NextStoryChoices");
    Write("After", 4);

    Initialize();
    PlayerState::SetDiamondsCount(7);
    // The same option works once the engine is there, without being registered again.
    EXPECT_EQ(Read("ConfigureDiamonds"), 7);
}

TEST_F(DebugOptionsTest, SubmitEpisodeFinishesTheEpisodesBeforeTheChosenOne) {
    Launch();
    OpenPanel();
    EXPECT_EQ(Read("StoryName"), StoriesStateExtensions::GetCurrentStory(kMoon).title);
    EXPECT_EQ(Read("CurrentEpisode"), 1);
    EXPECT_EQ(Option("CurrentEpisode").minimum, 1);

    Write("CurrentEpisode", 3);
    // The story has three episodes, so 4 is out of range and the chosen episode stays at 3.
    Write("CurrentEpisode", 4);
    EXPECT_EQ(Read("CurrentEpisode"), 3);
    // Taken before the submit, because only the difference counts: finishing episodes 1 and 2 adds
    // nothing, and opening episode 3 adds one.
    const int unlocks = PlayerState::TotalEpisodesCount();
    Run("SubmitEpisode");
    for (const auto& [episode, finished] : {std::pair{1, "1"}, {2, "1"}, {3, "0"}}) {
        EXPECT_EQ(Variable(Format("G_Book_2_Chapter_{0}_Finished", episode)), finished) << episode;
    }
    EXPECT_TRUE(PlayerState::IsChapterUnlocked(kMoon, 3));
    EXPECT_EQ(PlayerState::GetLastOpenedPartInBook(kMoon), 3);
    EXPECT_EQ(PlayerState::TotalEpisodesCount(), unlocks + 1);

    // The next story opens at its first episode, which a submit only unlocks and opens next.
    Run("NextStory");
    const Story next = StoriesStateExtensions::GetCurrentStory(1);
    EXPECT_EQ(Read("StoryName"), next.title);
    EXPECT_EQ(Read("CurrentEpisode"), 1);
    // Episode 1 has none before it, so nothing is marked as finished and the episode is only
    // unlocked.
    Run("SubmitEpisode");
    EXPECT_EQ(Variable("G_Book_1_Chapter_1_Finished"), "0");
    EXPECT_EQ(Variable("G_Book_1_Chapter_1_Unlocked"), "1");
    // NextStory changes what other options show, so both of them must be announced by name.
    EXPECT_THAT(announced, Contains("StoryName"));
    EXPECT_THAT(announced, Contains("CurrentEpisode"));
}

TEST_F(DebugOptionsTest, ClosingThePanelInsideAStorySavesTheEpisodesSlot) {
    // The script stops after one line, which keeps the episode running while the panel is opened
    // and closed.
    content.Write("Scripts/moon_1.story", "One.\n@stop\n");
    Launch();
    const Story moon = StoriesStateExtensions::GetCurrentStory(kMoon);
    Await(game.Get<EpisodeStarter>().StartAsync(moon, moon.FindEpisode(1)));
    OpenPanel();
    game.clock.Advance(1);
    // Checked before the panel closes, so that the slot found afterwards can only come from
    // closing it. The save runs in the background, hence the second advance of the clock.
    EXPECT_FALSE(Await(PlayerState::SlotExist(kMoon, 1)));
    Console().HidePanel();
    game.clock.Advance(1);
    EXPECT_TRUE(Await(PlayerState::SlotExist(kMoon, 1)));
}

TEST_F(DebugOptionsTest, TheTestStatsNameTheirVariablesInThePreferences) {
    Launch();
    OpenPanel();
    auto& preferences = game.Device().preferences;
    // The option takes the number of the enumeration's member, while the preference receives the
    // name of a variable. That name does not resemble the member's: Light stands for
    // G_Tide_Hesitancy.
    Write("StatName", int(StatName::Light));
    Write("StatName2", int(StatName::Darkness));
    EXPECT_EQ(Read("StatName"), int(StatName::Light));
    EXPECT_EQ(preferences.GetString("StatToShow1"), "G_Tide_Hesitancy");
    EXPECT_EQ(preferences.GetString("StatToShow2"), "G_Tide_Courage");

    Write("Before2", 3);
    // The value before an episode is kept in the preferences, under the variable's name with a
    // suffix; the value after it is the variable itself.
    EXPECT_EQ(preferences.GetInt("G_Tide_Courage_before_episode"), 3);
    EXPECT_EQ(Read("Before2"), 3);
    for (const auto& [stored, after] : {std::pair{"", 0}, {"many", 0}, {"6", 6}}) {
        // The empty text means that nothing is stored, so the write is skipped and the read gives
        // 0. Text that is no number, such as many, also reads as 0, while 6 reads as 6.
        if (*stored) GlobalValues::WriteText("G_Tide_Courage", stored);
        EXPECT_EQ(Read("After2"), after) << stored;
    }
    Write("After", 7);
    EXPECT_EQ(Variable("G_Tide_Hesitancy"), "7");

    // A stat that is no member names no variable.
    Write("StatName", 99);
    EXPECT_EQ(preferences.GetString("StatToShow1"), "");
    // Without a variable name there is nothing to look up, and the read gives 0.
    EXPECT_EQ(Read("Before"), 0);
}

TEST_F(DebugOptionsTest, LevelsAndBalancesAreSetAsGiven) {
    Launch();
    OpenPanel();
    Run("SetLevel99");
    EXPECT_EQ(PlayerState::PlayerLevel(), 99);
    EXPECT_EQ(PlayerState::PlayerTotalExp(), 107000);
    Run("ResetLvlAndExp");
    EXPECT_EQ(PlayerState::PlayerLevel(), 1);
    EXPECT_EQ(PlayerState::PlayerTotalExp(), 0);

    // The values fall from step to step, which shows that a write sets the balance and does not
    // add to it, and that zero is accepted. The copy in the preferences must follow each time.
    for (const int diamonds : {500, 20, 0}) {
        Write("ConfigureDiamonds", diamonds);
        EXPECT_EQ(Read("ConfigureDiamonds"), diamonds);
        EXPECT_EQ(game.Device().preferences.GetInt("G_Diamonds"), diamonds);
    }
    Write("ConfigureKeys", 12);
    EXPECT_EQ(PlayerState::KeysCount(), 12);
    EXPECT_EQ(Option("ConfigureKeys").minimum, 0);
}

TEST_F(DebugOptionsTest, OpenShowsTheCheatMenuInsteadOfThePanel) {
    Launch();
    OpenPanel();
    Run("Open");
    EXPECT_TRUE(game.FindUI<CheatMenuUI>()->Visible());
    EXPECT_FALSE(Console().PanelVisible());
}

TEST_F(DebugOptionsTest, ChoiceVariablesAreFoundInTheStorysScriptsAndSubmitted) {
    content.Write("Scripts/moon_1.story", "@choice Rose set:Look = \"Rose\" goto:end\n@stop\n== end\n@stop\n");
    // The other two scripts are replaced by ones without choices, so the only part that can be
    // found is moon_1.
    for (const QString name : {"moon_2", "moon_3"}) content.Write("Scripts/" + name + ".story", "One.\n@stop\n");
    Launch();
    OpenPanel();
    Run("NextStoryChoices");
    EXPECT_EQ(Read("StoryNameChoices"), StoriesStateExtensions::GetCurrentStory(kMoon).title);
    // The scan goes on in the background.
    EXPECT_EQ(Read("PartName"), "");
    game.clock.Advance(1);

    // Moving to a part also selects its first choice variable, but a variant has to be picked
    // separately.
    Run("NextPart");
    EXPECT_EQ(Read("PartName"), "moon_1");
    EXPECT_EQ(Read("ChoiceName"), "Look");
    Run("NextChoiceVariant");
    // The value is shown as it stands in the script, with its quotes. Submitting evaluates it, so
    // the variable receives Rose without them.
    EXPECT_EQ(Read("SetChoice"), "\"Rose\"");
    Run("SubmitChoice");
    EXPECT_EQ(Variable("Look"), "Rose");
    Run("ResetChoice");
    EXPECT_EQ(Variable("Look"), "");
    EXPECT_THAT(announced, Contains("SetChoice"));
}

TEST_F(DebugOptionsTest, RelationsAreReadAndWrittenAsNumbers) {
    Launch();
    OpenPanel();
    Run("NextStoryRelation");
    EXPECT_EQ(Read("StoryNameRelation"), StoriesStateExtensions::GetCurrentStory(1).title);
    // Until the scan has finished, the option shows a fixed text in place of a relation.
    EXPECT_EQ(Read("RelationName"), DebugRelationsService::NoRelations);
    game.clock.Advance(1);

    // The order of the relations is not assumed. The limit of eight presses ends the search if
    // spark is never reached, and the assertion below then stops the test.
    for (int i = 0; i < 8 && Read("RelationName") != "spark"; ++i) Run("NextRelation");
    ASSERT_EQ(Read("RelationName"), "spark");
    Write("SetRelation", -4);
    // A variable holds text, so the number goes in as -4 in characters and comes back as a number
    // when read.
    EXPECT_EQ(Variable("spark"), "-4");
    EXPECT_EQ(Read("SetRelation"), -4);
}

TEST_F(DebugOptionsTest, RestartPlaysTheRunningEpisodeFromItsFirstLine) {
    content.Write("Scripts/moon_1.story", "@set visits += 1\nOne.\n@stop\n");
    Launch();
    OpenPanel();
    // With no episode running there is nothing to restart, and the player must stay without a
    // playlist.
    Run("RestartEpisode");
    game.clock.Advance(1);
    EXPECT_EQ(game.Get<novel::ScriptPlayer>().Playlist(), nullptr);

    const Story moon = StoriesStateExtensions::GetCurrentStory(kMoon);
    Await(game.Get<EpisodeStarter>().StartAsync(moon, moon.FindEpisode(1)));
    game.clock.Advance(1);
    // The script adds one to visits at its start. A replay that kept this value would end at 6;
    // the expected 1 shows that the variables were reset before the first line ran again.
    game.Get<novel::VariableManager>().SetVariableValue("visits", "5");
    // Hidden by hand, so that seeing the header afterwards proves that the restart brought it
    // back.
    game.Get<novel::Navigator>().Hide<IStoryHeader>();
    Run("RestartEpisode");
    game.clock.Advance(2);
    EXPECT_EQ(Variable("visits"), "1");
    EXPECT_EQ(game.Get<novel::ScriptPlayer>().Playlist()->Name(), "moon_1");
    EXPECT_TRUE(game.FindUI<InGameHeader>()->Visible());
    EXPECT_TRUE(game.FindUI<novel::ContinueInputUI>()->Visible());
}

}  // namespace
