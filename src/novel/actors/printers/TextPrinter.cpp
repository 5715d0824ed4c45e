/*
 * Passes the appearance and choice values on to the panel, which holds them, and saves and loads
 * them as one record.
 */
#include "novel/actors/printers/TextPrinter.h"

namespace novel {
namespace {

struct Record {
    QString appearance;
    int choiceTimer = 0;
    QString choiceBubbleType;
    int defaultChoice = 0;
    JSON_MEMBERS(appearance, choiceTimer, choiceBubbleType, defaultChoice)
};

}  // namespace

TextPrinter::TextPrinter(const QString& id, TextPrinterMetadata metadata, std::unique_ptr<TextPrinterPanel> panel)
    : PanelActor(id), _metadata(std::move(metadata)) {
    AdoptPanel(std::move(panel));
}

// The duration is not used; the panel takes the appearance inside the call.
Task<> TextPrinter::ChangeAppearanceAsync(QString appearance, double) {
    Panel().SetAppearance(appearance);
    return {};
}

void TextPrinter::SetChoiceValues(int choiceTimer, const QString& choiceBubbleType, int defaultChoice) {
    TextPrinterPanel& panel = Panel();
    panel.ChoiceTimer = choiceTimer;
    panel.ChoiceBubbleType = choiceBubbleType;
    panel.DefaultChoice = defaultChoice;
}

void TextPrinter::SaveState(StateMap& state, const QString& record) const {
    const TextPrinterPanel& panel = Panel();
    // The values fill Record in the order of its fields. Two of them are int, so swapping those
    // would still compile.
    state.Set(record, Record{panel.Appearance(), panel.ChoiceTimer, panel.ChoiceBubbleType, panel.DefaultChoice});
}

Task<> TextPrinter::LoadStateAsync(StateMap state, QString record) {
    // Without a saved record the defaults apply, so the panel goes back to an empty appearance and
    // zero values instead of keeping its present ones.
    const Record saved = state.Get<Record>(record).value_or(Record());
    SetChoiceValues(saved.choiceTimer, saved.choiceBubbleType, saved.defaultChoice);
    return ChangeAppearanceAsync(saved.appearance, 0);
}

}  // namespace novel
