// The actor of one printer panel.
#pragma once

#include "novel/actors/PanelActor.h"
#include "novel/actors/printers/TextPrinterPanel.h"

namespace novel {

// Keeps just the metadata itself; appearance and choice values live in the panel.
class TextPrinter : public PanelActor {
    Q_OBJECT
public:
    TextPrinter(const QString& id, TextPrinterMetadata metadata, std::unique_ptr<TextPrinterPanel> panel);

    const TextPrinterMetadata& Metadata() const { return _metadata; }
    // The cast is not checked at run time. It relies on the constructor, which adopts a
    // TextPrinterPanel as the UI.
    TextPrinterPanel& Panel() const { return static_cast<TextPrinterPanel&>(UI()); }

    QString Appearance() const override { return Panel().Appearance(); }
    Task<> ChangeAppearanceAsync(QString appearance, double seconds) override;
    void SetChoiceValues(int choiceTimer, const QString& choiceBubbleType, int defaultChoice);

    // Covers the appearance and the choice values, not the printed text.
    void SaveState(StateMap& state, const QString& record) const override;
    Task<> LoadStateAsync(StateMap state, QString record) override;

private:
    TextPrinterMetadata _metadata;
};

}  // namespace novel
