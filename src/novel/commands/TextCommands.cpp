/*
 * Plays the script lines that put text before the reader: a printed line, a change of printer and
 * a question to be answered. A printed line is added to its printer and the backlog, then revealed
 * while its look and voice run alongside, and last held until the reader taps. The commands reach
 * the printers, characters, sound and panels through shared services and keep nothing of their own
 * between runs. A resumed line or question skips the steps that the loaded state already holds and
 * goes on to its wait.
 */
#include "novel/commands/TextCommands.h"

#include <QScopeGuard>

#include "core/Signals.h"
#include "novel/actors/printers/ContinueInput.h"
#include "novel/actors/printers/TextPrinterManager.h"
#include "novel/actors/stage/CharacterManager.h"
#include "novel/audio/AudioManager.h"
#include "novel/script/ScriptError.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/Backlog.h"
#include "novel/uis/UIManager.h"
#include "novel/uis/VariableInputPanel.h"

namespace novel {
namespace {

constexpr int kMostLineBreaks = 20;

// The reader's tap during a reveal completes it.
Task<> CompleteOnTapAsync(TextPrinterPanel& panel, CancellationToken token) {
    co_await Get<ContinueInput>().WaitAsync(token);
    panel.CompleteReveal();
}

void HideOtherPrinters(const TextPrinterManager& printers, const TextPrinter& kept, double seconds) {
    for (TextPrinter* other : printers.All()) {
        // The fades are started and not awaited, so the caller goes on at once.
        if (other != &kept && other->Visible()) other->ChangeVisibilityAsync(false, seconds);
    }
}

}  // namespace

Task<> PrintText::ExecuteAsync(CommandContext context) {
    auto& printers = Get<TextPrinterManager>();
    TextPrinter& printer = printers.GetOrAddActor(PrinterId.Or(printers.DefaultPrinterId()));
    const bool waitsForInput = WaitInput.Or(true);

    Task<> extras;
    if (!context.resumed) {
        AddLineTo(printer);
        // Not awaited here, so that the look changes and the voice plays while the line is being
        // revealed.
        if (Look.HasValue() || VoiceId.HasValue()) extras = DressAndVoiceAsync();
        co_await RevealAsync(printer, context.token);
    }
    if (waitsForInput) co_await Get<ContinueInput>().WaitAsync(context.token);
    // Only now, so that a wrong look or voice is reported without costing the reader the line.
    if (extras.IsDone()) extras.Result();
}

void PrintText::AddLineTo(TextPrinter& printer) const {
    auto& printers = Get<TextPrinterManager>();
    const bool reset = Reset.Or(printer.Metadata().AutoReset);
    // A line that resets the box gets no breaks. Otherwise br:2 puts two in front of the text,
    // br:25 is cut to 20 and br:-1 raised to 0. The backlog gets the text without them.
    const int breaks = reset ? 0 : std::clamp(LineBreaks.Get(), 0, kMostLineBreaks);
    // Read once: the printed line and the backlog share the texts.
    const QString text = Text.Get();
    const QString author = Author.Get();
    const PrintedLine line{LineIndex(), breaks > 0 ? QString(breaks, '\n') + text : text, author};

    const bool makesDefault = MakeDefault.Or(true);
    if (makesDefault) printers.SetDefaultPrinterId(printer.Id());
    printer.Panel().AddLine(line, reset);
    Get<Backlog>().AddMessage(author, text);
    // Only a printer that was hidden fades in and sends the others away. A further line to a
    // visible one leaves the others as they are.
    if (!printer.Visible()) {
        const double fade = FadeTime.Or(printers.DefaultDuration());
        if (makesDefault) HideOtherPrinters(printers, printer, fade);
        printer.ChangeVisibilityAsync(true, fade);
    }
}

Task<> PrintText::DressAndVoiceAsync() const {
    if (VoiceId.HasValue()) Get<AudioManager>().Play({VoiceId.Get()});
    if (!Look.HasValue()) co_return;
    auto& characters = Get<CharacterManager>();
    CharacterActor& author = characters.GetOrAddActor(Author.Get());
    // An author who is not visible changes in no time, so the line does not wait on a change
    // nobody sees.
    co_await author.ChangeAppearanceAsync(Look.Get(), author.Visible() ? characters.DefaultDuration() : 0);
}

Task<> PrintText::RevealAsync(TextPrinter& printer, CancellationToken token) const {
    TextPrinterPanel& panel = printer.Panel();
    const double delay = Get<TextPrinterManager>().RevealDelayAt(RevealSpeed());
    Task<> reveal = panel.RevealPrintedTextOverTimeAsync(LineIndex(), delay);
    // A reveal that is over already is handed back as it is, and no tap is listened for.
    return reveal.IsDone() ? reveal : FollowRevealAsync(&panel, std::move(reveal), std::move(token));
}

Task<> PrintText::FollowRevealAsync(TextPrinterPanel* panel, Task<> reveal, CancellationToken token) const {
    CancellationSource revealing;
    CompleteOnTapAsync(*panel, revealing.Token());
    // Runs however the reveal ends, by completion, cancellation or an exception. Without it the
    // listener would go on waiting, and a later tap would still call CompleteReveal on this panel.
    const auto end = qScopeGuard([&] { revealing.Cancel(); });
    co_await WithCancellation(reveal, token);
}

Task<> ModifyTextPrinter::ExecuteAsync(CommandContext context) {
    auto& printers = Get<TextPrinterManager>();
    TextPrinter& printer = printers.GetOrAddActor(Id.Or(printers.DefaultPrinterId()));
    const double seconds = Time.Or(printers.DefaultDuration());
    if (Look.HasValue()) printer.ChangeAppearanceAsync(Look.Get(), seconds);
    if (MakeDefault.Or(true)) printers.SetDefaultPrinterId(printer.Id());
    if (HideOther.Or(true)) {
        for (TextPrinter* each : printers.All()) {
            // The named printer and those not on screen take the choice values. The test has to
            // come before the others are told to hide.
            if (each != &printer && each->Visible()) continue;
            each->SetChoiceValues(ChoiceTimer.Get(), ChoiceBubbleType.Get(), DefaultChoice.Or(1));
        }
        HideOtherPrinters(printers, printer, seconds);
    }
    // A hidden box of one line at a time still holds a line of an earlier scene: its next line brings it back.
    if (!printer.Visible() && printer.Metadata().AutoReset) co_return;
    co_await WithCancellation(printer.ChangeVisibilityAsync(true, seconds), context.token);
}

Task<> InputCustomVariable::ExecuteAsync(CommandContext context) {
    auto* panel = FindUI<VariableInputPanel>();
    if (!panel) throw ScriptError("the game has no panel for input");
    // Read before the wait, so that the submitted answer has no part in it.
    const bool playsOn = PlayOnSubmit.Or(true);
    if (!context.resumed) panel->Ask({LineIndex(), VariableName.Get(), Summary.Get(), PredefinedValue.Get()});
    // After a resume the panel may have been answered already; then there is no submit to wait
    // for.
    if (panel->Visible()) co_await WaitSignal(*panel, &VariableInputPanel::OnSubmit, context.token);
    if (!playsOn) Get<ScriptPlayer>().Stop();
}

}  // namespace novel
