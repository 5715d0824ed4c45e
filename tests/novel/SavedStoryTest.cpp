// Plays a story with the engine's own commands, saves it before every command and wherever it waits, and expects each
// of those slots to play on to the same end in a fresh engine.
#include <QImage>

#include "ScriptFixture.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/actors/printers/ContinueInput.h"
#include "novel/actors/stage/StageActor.h"
#include "novel/audio/AudioManager.h"
#include "novel/commands/BuiltInCommands.h"
#include "novel/uis/RevealableTextPrinterPanel.h"
#include "novel/uis/VariableInputPanel.h"

namespace novel {
namespace {

// The first pass through `ask` takes the question, which sets `asked` in Shared, so the second
// offers only the apology. `trust` is never set before `+= 1`, counts as 0 and becomes 1, which
// lets "She nods." appear.
const QString kStory = R"(@background pier
@music waves
@showUI Header
@input name summary:Your name?
@char Mira pos:30,0
Mira: You are late, {name}.
@print " Very late." reset:false author:Mira
== ask
@choice Ask about the wreck gosub:Shared#wreck if:not asked
@choice Apologise set:trust += 1 goto:sorry do:[@wait 1] [@char Mira pos:70]
@stop
Mira (Smile): Anything else?
@goto ask
== sorry
@hideUI Header
@music stop:true
@if trust == 1
    She nods.
@end
@goto Shared#ending
)";

// With `wait:false` the next line starts while the two-second change of background is still
// running, so a slot saved there catches it halfway.
const QString kShared = R"(== wreck
@set asked = true
@background wreck time:2 wait:false
Mira: It sank.
@return
== ending
The end, with {trust} trust.
)";

struct Header : ManagedUI {};

class SavedStoryTest : public ScriptFixture {
protected:
    // Restart puts NoteLine in the place of `print`. Adding the built-in commands after it brings
    // back the real one, whose text Scene reads from the printer panel.
    void StartEngine() {
        Restart();
        AddBuiltInCommands(Scripts().Commands());
    }

    static std::vector<ChoiceState> OpenChoices() {
        const auto handlers = Get<ChoiceHandlerManager>().All();
        return handlers.empty() ? std::vector<ChoiceState>() : handlers.front()->Choices();
    }

    // All that the reader sees.
    QString Scene() const {
        QStringList parts;
        for (const auto& registered : engine->Services()) {
            const auto* manager = qobject_cast<ActorManager*>(registered.service);
            for (Actor* actor : manager ? manager->Actors() : std::vector<Actor*>()) {
                const auto* staged = qobject_cast<StageActor*>(actor);
                if (!staged || !staged->Visible()) continue;
                parts.append(Format("{0} at {1}", staged->Pictures().join('+'), staged->GetPose().x));
            }
        }
        for (const ManagedUI* ui : Get<UIManager>().All()) {
            if (!ui->Visible()) continue;
            const auto* printer = qobject_cast<const RevealableTextPrinterPanel*>(ui);
            parts.append(printer ? printer->AuthorName() + ": " + printer->Text() : ui->Name());
        }
        for (const ChoiceState& choice : OpenChoices()) parts.append(choice.summary);
        for (const Track& track : Get<AudioManager>().Loops()) parts.append(track.name);
        // Sorted because a restored engine may create its actors and UIs in another order, which
        // the reader would not notice.
        parts.sort();
        return parts.join(", ");
    }

    // Notes the scene wherever the story waits, and answers with the first thing on offer.
    void ReadOn(const std::function<void()>& whileWaiting = [] {}) {
        // Five seconds outlast each timed step of the story, so a scene is noted at rest. Open
        // choices keep the loop going because `@stop` ends the playing while they wait for an
        // answer.
        for (clock.Advance(5); Player().Playing() || !OpenChoices().empty(); clock.Advance(5)) {
            ASSERT_LT(printed.size(), 50) << "the story does not end";
            // Runs before the scene is added, so a slot saved here counts only the scenes before
            // this one, and its replay begins with this one.
            whileWaiting();
            printed.append(Scene());
            if (auto* input = FindUI<VariableInputPanel>(); input && input->Visible()) {
                input->HandleInputChanged("Robin");
                input->Submit();
            } else if (!OpenChoices().empty()) {
                Get<ChoiceHandlerManager>().All().front()->HandleChoice(OpenChoices().front().id);
            } else {
                Get<ContinueInput>().Trigger();
            }
        }
    }
};

TEST_F(SavedStoryTest, EverySlotPlaysOnToTheSameTranscript) {
    QImage picture(1, 1, QImage::Format_Mono);
    // A new QImage has undefined pixels until it is filled.
    picture.fill(0);
    for (const QString name :
         {"Backgrounds/pier", "Backgrounds/wreck", "Characters/Mira/Neutral", "Characters/Mira/Smile"}) {
        // QImage::save does not create folders, so the file is written empty first and then
        // overwritten.
        content.Write(name + ".png", "");
        ASSERT_TRUE(picture.save(content.Path(name + ".png")));
    }
    WriteScript("Shared", kShared);
    content.Write("Audio/waves.wav", "");
    uis.Add<VariableInputPanel>();
    uis.Add<Header>({"Header"});
    // The fixture's own engine started before these UIs were registered, so another has to start
    // to pick them up.
    StartEngine();

    // Holds, for each slot, how many scenes had been noted when it was saved. The slot's name is
    // its index here, taken before the push.
    std::vector<qsizetype> scenesBefore;
    const auto save = [&] {
        State().SaveGameAsync(QString::number(scenesBefore.size()));
        scenesBefore.push_back(printed.size());
    };
    // The connection ends with this engine's player, so the replays below do not save over the
    // slots.
    QObject::connect(&Player(), &ScriptPlayer::OnCommandExecutionStart, save);
    Play(kStory);
    ReadOn(save);
    const QStringList transcript = printed;
    // The nine are the input, two lines by Mira, the choices, the wreck, "Anything else?", the
    // choices again, "She nods." and the ending.
    ASSERT_EQ(transcript.size(), 9) << Printed().toStdString();
    EXPECT_THAT(transcript[2].toStdString(), testing::HasSubstr("Mira: You are late, Robin. Very late."));
    EXPECT_EQ(transcript.last(), ": The end, with 1 trust.");

    for (size_t slot = 0; slot < scenesBefore.size(); ++slot) {
        printed.clear();
        StartEngine();
        Await(State().LoadGameAsync(QString::number(slot)));
        ReadOn();
        // A slot saved after two scenes, for example, must yield the last seven of the nine.
        EXPECT_EQ(Printed(), transcript.mid(scenesBefore[slot]).join('|')) << "slot " << slot;
    }
    EXPECT_THAT(log.Lines(Log::Level::Warning), testing::IsEmpty());
}

}  // namespace
}  // namespace novel
