/*
 * Plays small story scripts in a stepped game and checks what the choice panels do with them:
 * buttons that come one by one, prices, countdowns, the backlog, focus and paged pickers. A
 * script's choices set the variable picked, which tells afterwards which of them was played. Taps
 * and signals go straight to the panel, and nothing moves on until the game clock is advanced, so
 * the seconds given to a helper decide what a tap meets. The player starts with 50 diamonds, which
 * the expected balances rest on.
 */
#include "../../services/ServicesTest.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/Backlog.h"
#include "novel/state/StateManager.h"
#include "screens/choices/buttons/ChoiceHandlerPanelWithCost.h"
#include "screens/choices/image/ImageStartHandlerPanel.h"
#include "screens/choices/looks/ChoiceHandlerList.h"
#include "screens/tutorial/TutorialUI.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerState.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Two choices priced in diamonds around a free one. Kiss leaves 25 of the 50 diamonds and Gift
// leaves none. A choice plays on past the first stop, and the second one holds the script there.
const QByteArray kThreeChoices = R"(
@choice Kiss set:picked = "kiss" costType:1 costAmount:25
@choice Wave set:picked = "wave"
@choice Gift set:picked = "gift" costType:1 costAmount:50
@stop
@stop)";

class ChoicesTest : public ServicesTest {
protected:
    void SetUp() override { Launch(); }

    // Each script gets a name of its own, test_1, test_2 and so on. The reset clears picked and
    // the backlog between scripts, but diamonds spent stay spent, so the order of several plays in
    // one test matters. The default of 2 seconds is enough for three buttons to appear.
    void Play(const QByteArray& script, double seconds = 2) {
        const QString name = Format("test_{0}", ++_scripts);
        content.Write("Scripts/" + name + ".story", script);
        Await(game.Get<novel::StateManager>().ResetStateAsync());
        Await(game.Get<novel::ScriptPlayer>().PreloadAndPlayAsync(name));
        game.clock.Advance(seconds);
    }

    // The cast is unchecked: the caller must name the class that the handler's panel really has.
    template <class Panel = ChoiceHandlerPanelWithCost>
    Panel& PanelOf(const QString& handler = "Buttons") {
        return static_cast<Panel&>(game.Get<novel::ChoiceHandlerManager>().GetOrAddActor(handler).HandlerPanel());
    }

    // The button must have appeared already, since the index is looked up among those on show.
    // With 0 seconds the next tap comes before the game has moved on.
    void Tap(int button, double seconds = 2) {
        emit PanelOf().ChoiceButtons().at(button)->OnClick();
        game.clock.Advance(seconds);
    }

    static QString Picked() { return GlobalValues::ReadText("picked"); }

private:
    int _scripts = 0;
};

TEST_F(ChoicesTest, AnEarlyTapKeepsQueuedButtonsAway) {
    // After 0.65 seconds two of the three buttons are there. The tap on Wave then lets 2 more
    // seconds pass, in which Gift must not join them.
    Play(kThreeChoices, 0.65);
    Tap(1);
    EXPECT_EQ(Picked(), "wave");
    EXPECT_EQ(PanelOf().ChoiceButtons().size(), 2);
}

TEST_F(ChoicesTest, ARollbackOffersEveryChoiceAgainAndRefundsNothing) {
    Play(kThreeChoices);
    Tap(2);
    EXPECT_EQ(PlayerState::DiamondsCount(), 0);
    ASSERT_TRUE(Await(game.Get<novel::StateManager>().RollbackAsync()));
    game.clock.Advance(2);
    ASSERT_EQ(PanelOf().ChoiceButtons().size(), 3);
    EXPECT_EQ(Picked(), "");
    // The balance is 0 and Gift costs 50, yet the tap is accepted: a choice paid for before the
    // rollback is not charged again.
    Tap(2);
    EXPECT_EQ(Picked(), "gift");
    EXPECT_EQ(PlayerState::DiamondsCount(), 0);
}

TEST_F(ChoicesTest, TheCountdownTakesItsDefault) {
    // With three choices, 0 and 4 play nothing and cost nothing. Gift comes last because it spends
    // all 50 diamonds, which the next play would not give back.
    const std::tuple<int, QString, int> cases[] = {{1, "wave", 50}, {0, "", 50}, {4, "", 50}, {3, "gift", 0}};
    for (const auto& [defaultChoice, picked, diamonds] : cases) {
        Play(kThreeChoices);
        PanelOf().OnTimerFinished(defaultChoice);
        game.clock.Advance(1);
        EXPECT_EQ(Picked(), picked) << defaultChoice;
        EXPECT_EQ(PlayerState::DiamondsCount(), diamonds) << defaultChoice;
    }
}

TEST_F(ChoicesTest, EveryTapWritesTheOptionsShownIntoTheBacklogAndACountdownNone) {
    // Writes each entry as its options in order with a star before the chosen one, and puts a bar
    // between entries.
    const auto backlog = [this] {
        QStringList entries;
        for (const novel::BacklogEntry& entry : game.Get<novel::Backlog>().Entries()) {
            QStringList options;
            for (const auto& option : entry.options) options.append((option.chosen ? "*" : "") + option.summary);
            entries.append(options.join(' '));
        }
        return entries.join('|');
    };
    Play(kThreeChoices);
    PanelOf().OnTimerFinished(1);
    game.clock.Advance(1);
    EXPECT_EQ(Picked(), "wave");
    EXPECT_EQ(backlog(), "");

    Play(kThreeChoices);
    // No time passes between the two taps, so the second meets the lock: Kiss is played, but both
    // taps are in the backlog.
    Tap(0, 0);
    Tap(2);
    EXPECT_EQ(Picked(), "kiss");
    EXPECT_EQ(backlog(), "*Kiss Wave Gift|Kiss Wave *Gift") << "a tap that the lock refuses is written too";

    // Kiss has left 25 diamonds, so Gift at 50 is refused and the balance stays.
    Play(kThreeChoices);
    Tap(2);
    EXPECT_EQ(PlayerState::DiamondsCount(), 25);
    EXPECT_EQ(backlog(), "Kiss Wave *Gift") << "and so is one that the balance refuses";
}

TEST_F(ChoicesTest, TheOnboardingEpisodeCapsPrices) {
    PlayerState::Session().PushedToNovelFromOnboarding = true;
    Play(kThreeChoices);
    Tap(0);
    // Kiss costs 25 elsewhere; here 50 - 40 = 10 is taken.
    EXPECT_EQ(PlayerState::DiamondsCount(), 40);
}

TEST_F(ChoicesTest, TheGoldenChoiceTutorialWaitsForAChoicePricedInDiamonds) {
    auto& tutorial = *game.FindUI<TutorialUI>();
    const auto showButtons = [&](const QByteArray& script) {
        Play(script);
        // Tells each button by hand that it has appeared, which is what the tutorial waits for.
        for (const auto* button : PanelOf().ChoiceButtons()) button->Appeared(nullptr);
        game.clock.Advance(2);
    };
    // Two prices in other currencies and a free choice: none of them may start the tutorial.
    showButtons(R"(
@choice Spell set:picked = "spell" costType:3 costAmount:2
@choice Van set:picked = "van" costType:2 costAmount:1
@choice Wave set:picked = "wave"
@stop)");
    EXPECT_FALSE(tutorial.Visible());

    showButtons(kThreeChoices);
    EXPECT_TRUE(tutorial.Visible());
    EXPECT_EQ(tutorial.property("reward").toInt(), 20);
}

TEST_F(ChoicesTest, ATrailerPressesItsOwnButtonPastAMissingTemplate) {
    // Lost finds no template and gets no button. The last choice is marked as pressed, so it adds
    // no button but presses the Stay already on show, and picked becomes "first", not "second".
    // The 4 seconds cover the wait of 1 and the delay and duration of 0.3 each.
    Play(R"(
@choice Lost button:Nowhere
@choice Stay set:picked = "first" trailerChoice:true
@wait 1
@choice Stay set:picked = "second" trailerChoice:true pressed:true selectedDelay:0.3 selectedDuration:0.3
@stop)",
         4);
    EXPECT_EQ(PanelOf().ChoiceButtons().size(), 1);
    EXPECT_EQ(Picked(), "first");
}

// A template of the content is found only once its script has loaded it, so a path made of an expression finds none;
// a built-in look comes after, and the content's template of that name stands in for it.
TEST_F(ChoicesTest, AChoiceFindsItsButtonTemplateLoadedWithTheScriptThenABuiltInOne) {
    // Late is written as well, so its absence below comes from the expression in its path and not
    // from a missing file.
    for (const QString name : {"Moon/Plate", "Card", "Late"})
        content.Write("ChoiceButtons/" + name + ".qml", "CostButton {}");
    // Must exist before the script plays, to catch the messages about templates that are not
    // found.
    const Log::Collector log;
    Play(R"(
@set where = "Late"
@choice Plate button:Moon/Plate
@choice Card button:Card
@choice Lost button:Moon/Lost
@choice Reply button:Reply
@choice Late button:{where}
@choice Plain
@stop)",
         3);
    // The path, and the content's file when there is one.
    const auto lookOf = [](const ChoiceHandlerButtonWithCost* button) {
        const ChoiceButtonTemplate& look = button->Look();
        return look.path + (look.custom ? " " + look.custom.url.path().section("/ChoiceButtons/", 1) : "");
    };
    const auto& buttons = PanelOf().ChoiceButtons();
    QStringList looks;
    for (const auto* button : buttons) looks.append(lookOf(button));
    // Lost and Late are left out, so four of the six remain. Plain names no template and gets the
    // built-in Card, without the content's file of that name.
    EXPECT_EQ(looks, QStringList({"Moon/Plate Moon/Plate.qml", "Card Card.qml", "Reply", "Card"}));
    ASSERT_EQ(buttons.size(), 4);
    EXPECT_TRUE(buttons[2]->IsReply());
    EXPECT_EQ(buttons[0]->GetChoiceData().ChoiceSummary, "Plate");
    for (const QString path : {"Moon/Lost", "Late"}) {
        EXPECT_TRUE(log.Contains(Format("There is no choice button template at '{0}'.", path))) << path.toStdString();
    }
}

// The first button of a batch is the only one when it appears; the arrows stop at the ends of the column, and the
// focus stays in it while buttons go.
TEST_F(ChoicesTest, TheOnlyButtonTakesTheFocusAndTheArrowsMoveIt) {
    // After 0.35 seconds only the first button has appeared.
    Play(kThreeChoices, 0.35);
    auto& panel = PanelOf();
    ASSERT_EQ(panel.ChoiceButtons().size(), 1);
    EXPECT_TRUE(panel.ShouldFocusAddedButton(*panel.ChoiceButtons()[0]));
    game.clock.Advance(2);
    // A reference to the panel's own list, so it shrinks when a button is removed further down.
    const auto& buttons = panel.ChoiceButtons();
    ASSERT_EQ(buttons.size(), 3);
    const auto focused = [&] { return std::ranges::count_if(buttons, &ChoiceHandlerButtonWithCost::Focused); };
    EXPECT_EQ(panel.FocusedButton(), buttons[0]);
    EXPECT_FALSE(panel.ShouldFocusAddedButton(*buttons[1]));

    // Each pair is a step and the index that then has the focus. From 0, a step back stays at 0,
    // three steps forward give 1, 2 and 2 again, and a step back gives 1.
    const std::pair<int, int> moves[] = {{-1, 0}, {1, 1}, {1, 2}, {1, 2}, {-1, 1}};
    for (const auto& [step, index] : moves) {
        buttons[int(buttons.indexOf(panel.FocusedButton()))]->MoveFocus(step);
        EXPECT_EQ(panel.FocusedButton(), buttons[index]) << step << " to " << index;
        EXPECT_EQ(focused(), 1);
    }
    // A focused button that goes, the last one here, leaves the focus with the one that takes its place.
    panel.FocusedButton()->MoveFocus(1);
    // The focus was on index 2. With that button gone the column ends at index 1, Wave, which
    // takes the focus.
    panel.RemoveChoiceButton(buttons[2]->Choice().id);
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(panel.FocusedButton(), buttons[1]);
    EXPECT_EQ(focused(), 1);
    // Enter on the focused button is a tap on it.
    emit panel.FocusedButton()->OnClick();
    game.clock.Advance(2);
    EXPECT_EQ(Picked(), "wave");
}

TEST_F(ChoicesTest, ReadyWaitsForThePagesAndAKeptPageBeyondThemBecomesTheFirst) {
    Play(R"(
@choice Plain handler:ListPicker
@choice Silk handler:ListPicker costType:1 costAmount:5
@choice Continue handler:ListPicker
@stop
@wait 1
@choice Only handler:ListPicker
@choice Continue handler:ListPicker
@stop)");
    auto& list = PanelOf<ChoiceHandlerList>("ListPicker");
    list.OnBackwardButtonClick();
    // Pressed while the page is still turning: nothing is paid at once, and the script goes on
    // only as the clock advances.
    list.OnReadyButtonClicked();
    EXPECT_EQ(PlayerState::DiamondsCount(), 50);
    game.clock.Advance(2);
    // The second list has a single page before Continue, so a page index of 1 kept from the first
    // list would lie beyond it.
    EXPECT_EQ(list.property("choiceText"), "Only");
}

TEST_F(ChoicesTest, ATrailerTurnsThePagesAndConfirms) {
    // Every option jumps back to the label, so the list is offered again after each page. Two
    // turns forward from One reach Three, whose look of 3 the confirming choice copies into
    // picked.
    Play(R"(
== again
@choice One set:look = 1 handler:ListPicker goto:again
@choice Two set:look = 2 handler:ListPicker goto:again
@choice Three set:look = 3 handler:ListPicker goto:again
@choice Continue set:picked = look handler:ListPicker ScrollForward:2 selectedDuration:0.5 pressed:true
@stop)",
         4);
    EXPECT_EQ(Picked(), "3");
}

TEST_F(ChoicesTest, ALookPickerTellsOfEachOptionSelectedAndThenOfTheConfirmedLook) {
    Play(R"(
== again
@choice Fair set:hair = "fair" handler:ListPicker goto:again
@choice Dark set:hair = "dark" handler:ListPicker costType:1 costAmount:5 goto:again
@choice Continue set:picked = hair handler:ListPicker
@stop)");
    auto& list = PanelOf<ChoiceHandlerList>("ListPicker");
    QStringList heard;
    // Connected after the script has played for 2 seconds, so the first offer is not heard. Both
    // entries about options come from the one turn forward.
    QObject::connect(&list, &ChoiceHandlerList::OnChoiceSelected,
                     [&](const novel::ChoiceState& option, bool firstShown, bool processCost) {
                         heard << QString("%1 %2 %3").arg(option.summary).arg(firstShown).arg(processCost);
                     });
    QObject::connect(&list, &ChoiceHandlerList::OnChoiceConfirmed,
                     [&](bool paid) { heard << QString("confirmed %1 with %2").arg(paid).arg(Picked()); });
    list.OnForwardButtonClick();
    game.clock.Advance(2);
    list.OnReadyButtonClicked();
    game.clock.Advance(2);
    // The page's script gives the options again at once, the first of them as shown anew; the confirmed look is told of
    // before the last choice plays.
    EXPECT_THAT(heard, ElementsAre("Fair 1 1", "Dark 0 1", "confirmed 1 with "));
    EXPECT_EQ(Picked(), "dark");
}

TEST_F(ChoicesTest, AHandlerTakesOnlyAPanelOfItsKind) {
    // The two panels are swapped, so each handler is given the other's kind. The game is launched
    // again to read this configuration.
    content.Write("Configs/ChoiceHandlersConfiguration.json", R"({"Metadata": {
        "Buttons": {"Implementation": "UIChoiceHandlerWithCost", "Panel": "ChoiceHandlerList"},
        "ListPicker": {"Implementation": "UIChoiceHandlerList", "Panel": "ChoiceHandlerPanelWithCost"}}})");
    Launch();
    for (const QString id : {"Buttons", "ListPicker"}) {
        try {
            game.Get<novel::ChoiceHandlerManager>().GetOrAddActor(id);
            ADD_FAILURE() << id.toStdString();
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr("choice panel UI instantiation failed")) << id.toStdString();
        }
    }
}

TEST_F(ChoicesTest, AnImageChoicePlaysOnce) {
    Play("@set picked = 0\n@choice Open handler:Invitation set:picked += 1\n@stop");
    // Both confirmations come before the clock moves. If each were played, picked would count to
    // 2.
    for (int confirm = 0; confirm < 2; ++confirm) PanelOf<ImageStartHandlerPanel>("Invitation").OnConfirmButtonClick();
    game.clock.Advance(2);
    EXPECT_EQ(Picked(), "1");
}

}  // namespace
