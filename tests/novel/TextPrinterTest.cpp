/*
 * Plays scripts against the real printer panels and checks how taps, printer changes and choice
 * values act on them. A line is revealed over time, so the tests advance the clock to a moment
 * within or after the reveal, tap, and read the panel.
 */
#include "ScriptFixture.h"
#include "novel/actors/printers/ContinueInput.h"
#include "novel/actors/printers/TextPrinterManager.h"
#include "novel/commands/BuiltInCommands.h"
#include "novel/uis/RevealableTextPrinterPanel.h"

namespace novel {
namespace {

class TextPrinterTest : public ScriptFixture {
protected:
    TextPrinterTest() {
        AddBuiltInCommands(Scripts().Commands());
        engine->Configuration<TextPrintersConfiguration>().Metadata.insert("Chat", {.AutoReset = false});
    }

    // Adds the printer if it does not exist yet. The cast is unchecked, so the id must be that of
    // a printer with a revealable panel.
    static RevealableTextPrinterPanel& Panel(const QString& id) {
        return static_cast<RevealableTextPrinterPanel&>(Get<TextPrinterManager>().GetOrAddActor(id).Panel());
    }
    void Tap() {
        Get<ContinueInput>().Trigger();
        // Lets whatever the tap set off run before the test reads the panel.
        clock.Settle();
    }
};

TEST_F(TextPrinterTest, ATapCompletesTheLineAndTheNextGoesOn) {
    Play("A line that takes its time to appear.|Second.");
    clock.Advance(0.2);
    const auto& box = Panel("Dialogue");
    EXPECT_GT(box.RevealProgress(), 0);
    EXPECT_LT(box.RevealProgress(), 1);
    Tap();
    EXPECT_EQ(box.RevealProgress(), 1);
    EXPECT_EQ(box.Text(), "A line that takes its time to appear.");
    Tap();
    EXPECT_EQ(box.Text(), "Second.");
    EXPECT_LT(box.RevealProgress(), 1);
}

TEST_F(TextPrinterTest, ABoxThatPrinterBringsBackShowsOnlyItsNextLine) {
    Play("First.|@printer Chat|@printer Dialogue|Second.");
    QStringList shown;
    const auto& box = Panel("Dialogue");
    // Records the text at the moment the box appears; were it shown before its text is replaced,
    // "First." would be caught here.
    QObject::connect(&box, &ManagedUI::OnVisibilityChanged, [&](bool visible) {
        if (visible) shown.append(box.Text());
    });
    clock.Advance(1);
    Tap();
    clock.Advance(1);
    EXPECT_EQ(shown, QStringList{"Second."});

    Play("@printer Chat|@stop");
    EXPECT_TRUE(Panel("Chat").Visible()) << "a chat shows its frame before its first message";
}

TEST_F(TextPrinterTest, ChoiceValuesGoToTheNamedAndTheHiddenPrintersAndAreSaved) {
    // Expected are timer, default choice and bubble type of Chat. A command that omits
    // defaultChoice sets 1, while 0 means that nothing was set. In the fourth case Chat is still
    // visible when Dialogue is named and keeps its 10; in the fifth it is already hidden and takes
    // the 5.
    const std::pair<QString, QString> cases[] = {
        {"@printer Chat choiceTimer:10 defaultChoice:2 choiceBubbleType:author", "10 2 author"},
        {"@printer Chat choiceTimer:10 choiceBubbleType:author|@printer Chat", "0 1 "},
        {"@printer Chat choiceTimer:10 HideOther:false", "0 0 "},
        {"@printer Chat choiceTimer:10|@printer Dialogue choiceTimer:5", "10 1 "},
        {"@printer Chat choiceTimer:10|@hide Chat|@printer Dialogue choiceTimer:5", "5 1 "},
    };
    for (const auto& [script, expected] : cases) {
        Play(script + "|@stop");
        clock.Advance(2);
        Await(State().SaveGameAsync("slot"));
        // Resets between save and load, so that the values read below come from the slot.
        Await(State().ResetStateAsync());
        Await(State().LoadGameAsync("slot"));
        const auto& chat = Panel("Chat");
        EXPECT_EQ(Format("{0} {1} {2}", chat.ChoiceTimer, chat.DefaultChoice, chat.ChoiceBubbleType), expected)
            << script.toStdString();
    }
}

}  // namespace
}  // namespace novel
