/*
 * Plays short scripts in a launched game and checks what commands, expression functions and popups
 * leave in variables, saves and the player's session. Play writes the script as the first episode,
 * launches the game and starts the story; Run then plays further lines beside it. Time moves
 * through game.clock, so a test that needs to look at a command halfway leaves its Run unawaited
 * and steps the clock, while an awaited Run has finished before the next check.
 */
#include "../../services/ServicesTest.h"
#include "core/Markup.h"
#include "novel/actors/printers/TextPrinterManager.h"
#include "novel/resources/LocalizationManager.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/uis/UIManager.h"
#include "screens/exit/ExitPopup.h"
#include "screens/playback/commands/RevealSpeed.h"
#include "screens/playback/popups/ChoiceScrollPopup.h"
#include "screens/playback/popups/NoticePopup.h"
#include "screens/tutorial/TutorialUI.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

namespace {

constexpr int kStory = 2;

class PlaybackTest : public ServicesTest {
protected:
    // Starts the story's first episode with this script, and returns at its first wait.
    void Play(const QByteArray& script) {
        // Written before Launch, so the game finds this script when it comes up. The closing @stop
        // gives even a script made only of commands a place to halt.
        content.Write("Scripts/moon_1.story", script + "\n@stop");
        Launch();
        Start();
    }

    // Kept apart from Play so that a test can start the story again within the same launch.
    void Start() {
        const Story story = StoriesStateExtensions::Catalogue().FindStory(kStory);
        ASSERT_TRUE(Await(game.Get<EpisodeStarter>().StartAsync(story, story.FindEpisode(1))));
    }

    // Runs lines beside the story.
    Task<> Run(const QString& lines) { return game.Get<novel::ScriptPlayer>().PlayOneOffAsync("test", lines); }
    novel::StateManager& State() { return game.Get<novel::StateManager>(); }
};

TEST_F(PlaybackTest, TheRevealSpeedIsForOneLineAndIsKeptInASlot) {
    // The later command wins: 3 is replaced by 2, and 2 is what the slot should hold.
    Play("@s 3\n@s 2");
    game.clock.Advance(1);
    // A reference, so each check below reads the service's value of that moment.
    const double& pending = game.Get<ChangeNextRevealSpeedService>().NextRevealSpeedMofifier;
    Await(State().SaveGameAsync("slot"));
    // The reset puts the value back to 1, so the 2 seen after loading can only have come from the
    // slot. Printing one line then uses it up and returns it to 1.
    Await(State().ResetStateAsync());
    EXPECT_EQ(pending, 1);
    Await(State().LoadGameAsync("slot"));
    EXPECT_EQ(pending, 2);
    Await(Run("@print Quickly. waitInput:false"));
    EXPECT_EQ(pending, 1);
}

TEST_F(PlaybackTest, APendingSaveIsDroppedWithItsStory) {
    Play("A line.");
    // Not awaited: the save must still be pending when the story is started again 0.1 seconds
    // later.
    Run("@customSave");
    game.clock.Advance(0.1);
    Start();
    game.clock.Advance(1);
    EXPECT_FALSE(Await(PlayerState::SlotExist(kStory, 1)));

    // The same command and the same wait, this time undisturbed, do fill the slot. That shows the
    // second waited above was long enough for a save to appear.
    Await(Run("@customSave"));
    game.clock.Advance(1);
    EXPECT_TRUE(Await(PlayerState::SlotExist(kStory, 1)));
}

TEST_F(PlaybackTest, ExpressionFunctionsAnswerAndTakeEffect) {
    Play("@char Zodiac\n@char Theo");
    game.clock.Advance(3);
    // The rows run in order and build on each other: the second stores a and b, and the third
    // reads them. Its last name, "c", has no value beside it and so must not become a variable.
    const std::pair<QString, QString> cases[] = {
        {R"(ToLower("LeO"))", "leo"},
        {R"(SetVariables("a", "1", "b", "2", "c"))", ""},
        {R"(CompareThreeConditions(a == 1, b == 2, !VariableExists("c")))", "true"},
        {R"(CompareThreeConditions(true, true, false))", "false"},
        {R"(SetZodiacVisual("Zodiac", "moon"))", "changed"},
        {R"(SetZodiacVisual("Theo", "star"))", "changed"},
        {R"(SetZodiacVisual("Nobody", "star"))", "cant change"},
        {R"(RollZodiacCard("Zodiac") && !RollZodiacCard("Theo"))", "true"}};
    for (const auto& [expression, result] : cases) {
        Await(Run("@set result = " + expression));
        // Lower case on both sides of the comparison keeps the spelling of a boolean from
        // mattering.
        EXPECT_EQ(GlobalValues::ReadText("result").toLower(), result) << expression.toStdString();
    }
    // Theo's "star" was accepted after this one, yet the preference still reads "moon": only the
    // Zodiac character's card is stored there.
    EXPECT_EQ(game.Device().preferences.GetString("Zodiac_Card_ID"), "moon");
}

TEST_F(PlaybackTest, InsightStatsGrowAreStagedAndGoBackToTheEpisodeBefore) {
    Play(R"(@set G_DezizSign = "Cancer"; G_Moon_ArrivalHeart = 4; G_Moon_ArrivalHeart_0 = 2)");
    // Each row starts from what the one before left: 4 + 3 gives 7, the repeated choice with
    // hide:true leaves 7, the reset goes back to the 2 kept under _0, and the global reset empties
    // the value.
    const std::pair<QString, QString> steps[] = {{"@insightProgress choiceId:1 variantId:1 add:3", "7"},
                                                 {"@insightProgress choiceId:1 variantId:1 add:3 hide:true", "7"},
                                                 {"@stageInsightStats\n@resetInsightStats", "2"},
                                                 {"@resetInsightStats global:true", ""}};
    for (const auto& [lines, stat] : steps) {
        Await(Run(lines));
        EXPECT_EQ(GlobalValues::ReadText("G_Moon_ArrivalHeart"), stat) << lines.toStdString();
    }
    // What was staged under _1 outlasts both resets.
    EXPECT_EQ(GlobalValues::ReadText("G_Moon_ArrivalHeart_1"), "7");
}

TEST_F(PlaybackTest, AnEarlierPopupsTimerDoesNotHideTheNext) {
    Play("A line.");
    const auto* notice = game.FindUI<NoticePopup>();
    // The second notice appears at 0.5 and stays for 2 seconds, so it is due to go at 2.5: still
    // up at 2, gone at 3. The run is not awaited, since its @wait needs the clock to move.
    Run("@notice text:First\n@wait 0.5\n@notice text:Second hideAfter:2");
    game.clock.Advance(2);
    EXPECT_TRUE(notice->Visible());
    game.clock.Advance(1);
    EXPECT_FALSE(notice->Visible());
}

TEST_F(PlaybackTest, AChatNamesItsWritersInTheReadersLanguageOnEitherSide) {
    // Only Anna has a German name; Ghost has no translation and is shown by the author id.
    content.Write("Configurations/CharactersConfiguration.json", R"({"UngroupedMetadata": {
        "Anna": {"TranslatedNames": {"de": "Anni"}}, "Ghost": {}}})");
    Play(R"(@printer Chat choiceBubbleType:bubbleRight
@print Hi. author:Anna waitInput:false
@printer Chat choiceBubbleType:thinkingLeft
@print Boo. author:Ghost waitInput:false
@printer Chat
@print Hush. author:Anna waitInput:false)");
    game.clock.Advance(5);
    // The language changes after the messages were printed, so the names have to be right for
    // lines already in the chat.
    game.Get<novel::LocalizationManager>().SelectLocale("de");
    const QVariant chat = game.Get<novel::TextPrinterManager>().GetOrAddActor("Chat").Panel().property("messages");
    const auto* messages = chat.value<QAbstractItemModel*>();
    ASSERT_TRUE(messages);
    QStringList names;
    for (int row = 0; row < messages->rowCount(); ++row) {
        // The role is looked up by its name, because its number is the model's own affair.
        names.append(messages->data(messages->index(row, 0), messages->roleNames().key("name")).toString());
    }
    // Without a bubble style a message has no name panel.
    EXPECT_EQ(names, (QStringList{"Anni", "Ghost", ""}));
}

TEST_F(PlaybackTest, ATrailerDoesNotReadATypedNameAsMarkup) {
    Play("A line.");
    // The name looks like a tag, so unescaped it would vanish into the formatting instead of being
    // read.
    GlobalValues::WriteText("name", "<b>");
    Await(Run(R"(@choicesScroll text:{name} ChoicesList:"Ask {name}",Leave)"));
    const auto* popup = game.FindUI<ChoiceScrollPopup>();
    EXPECT_EQ(popup->property("title").toString(), EscapeMarkup("<b>"));
    // The quotes keep "Ask {name}" together as one choice; the comma after it starts the next.
    EXPECT_EQ(popup->property("choices").toStringList(), (QStringList{EscapeMarkup("Ask <b>"), "Leave"}));
}

TEST_F(PlaybackTest, ACommandThatLacksSomethingIsSkipped) {
    // The variable is set by the last line, so it reads 1 only if the script got past all three
    // incomplete commands.
    Play("@characterDefaultPos pos:30\n@choicesScroll\n@insightProgress choiceId:99\n@set reached = 1");
    game.clock.Advance(2);
    EXPECT_EQ(GlobalValues::ReadText("reached"), "1");
    // The command named no character, so its 30 must not have ended up in the default position.
    EXPECT_EQ(PlayerState::GetCharacterDefaultPos(), QPointF(50, 0));
}

TEST_F(PlaybackTest, ATutorialStepEndsBeforeItsCallbackAndGoesWithItsTarget) {
    Play("A line.");
    auto& tutorial = *game.FindUI<TutorialUI>();
    const bool& active = PlayerState::Session().TutorialActive;

    auto target = std::make_unique<QQuickItem>();
    // The target is destroyed during the 1.5 second delay. By 2 seconds the step would have been
    // shown, but it must stay hidden and give up the active flag it took at once.
    tutorial.ShowWithDelay(TutorialType::PremiumChoice, target.get(), {}, 1.5);
    EXPECT_TRUE(active);
    target.reset();
    game.clock.Advance(2);
    EXPECT_FALSE(tutorial.Visible());
    EXPECT_FALSE(active);

    // The callback opens another step. If the first were ended only after its callback, that
    // ending would also take down the new step and its flag.
    tutorial.Show(TutorialType::FinalScreenCard, nullptr, [&] { tutorial.Show(TutorialType::EpisodeUnlock, nullptr); });
    tutorial.Close();
    EXPECT_TRUE(active);
    const int keys = PlayerState::KeysCount();
    // Claiming twice pays 2 keys, not 4: the first claim closes the step, and the second finds
    // nothing to claim.
    tutorial.ClaimAndClose();
    tutorial.ClaimAndClose();
    EXPECT_EQ(PlayerState::KeysCount(), keys + 2);
    EXPECT_FALSE(active);

    // A step that pays nothing still keeps the game as it stands.
    const QString save = game.Device().data.PathOf("saves/GlobalSave.json");
    // The file is removed first, so finding it again proves that this claim wrote it.
    QFile::remove(save);
    tutorial.Show(TutorialType::StatsChanging, nullptr);
    tutorial.ClaimAndClose();
    game.clock.Advance(1);
    EXPECT_EQ(PlayerState::KeysCount(), keys + 2);
    EXPECT_TRUE(QFile::exists(save));
}

TEST_F(PlaybackTest, TheExitPopupNamesAReplayedEpisodeAndEndsThePriceCap) {
    // The variable marks episode 1 of story 2 as already finished, which makes this run a replay.
    Play("@set G_Book_2_Chapter_1_Finished = 1\nA line.");
    game.clock.Advance(1);
    // Set by hand, since this test does not come through the onboarding; leaving the story has to
    // clear it.
    PlayerState::Session().PushedToNovelFromOnboarding = true;
    auto& popup = *game.FindUI<ExitPopup>();
    popup.Show();
    EXPECT_EQ(popup.property("episodeText").toString(), "Episode <color #E18D9B>1</color> of 3");
    popup.Quit();
    game.clock.Advance(3);
    EXPECT_FALSE(PlayerState::IsPlayingEpisode());
    EXPECT_FALSE(PlayerState::Session().PushedToNovelFromOnboarding);
}

}  // namespace
