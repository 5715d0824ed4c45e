// The base of the UIs that show printed lines: dialogue boxes and chats.
//
// A line is first added, then revealed. A panel saves its own text in `SerializeState`, and comes back fully revealed.
#pragma once

#include "novel/actors/Actor.h"
#include "novel/uis/FontSettings.h"
#include "novel/uis/ManagedUI.h"

namespace novel {

struct TextPrinterMetadata {
    // A class in the ActorRegistry.
    QString Panel = "RevealableTextPrinterPanel";
    // Each line replaces the one before, unless the script says otherwise.
    bool AutoReset = true;
    ActorData Data;
    JSON_MEMBERS(Panel, AutoReset, Data)
};

struct PrintedLine {
    int lineIndex = 0;
    // With markup.
    QString text;
    // Empty for narration.
    QString authorId;
};

class TextPrinterPanel : public ManagedUI {
    Q_OBJECT
    Q_PROPERTY(QString appearance READ Appearance NOTIFY OnAppearanceChanged)
    // The reader's choice of font, for the view's FontChanger.
    Q_PROPERTY(novel::FontSettings* fontSettings READ Fonts CONSTANT)
public:
    explicit TextPrinterPanel(FontSettings& fonts, UIOptions options = {.layer = UILayer::Printer})
        : ManagedUI(options), _fonts(fonts) {}

    // With `reset`, it replaces all that the panel held.
    virtual void AddLine(const PrintedLine& line, bool reset) = 0;
    // Reveals what was added last, at `revealDelay` seconds for each character; 0 is at once.
    virtual Task<> RevealPrintedTextOverTimeAsync(int lineIndex, double revealDelay) = 0;
    // Ends a reveal that is under way, inside the call.
    virtual void CompleteReveal() = 0;

    // The design that the script asked for; a view may offer several.
    const QString& Appearance() const { return _appearance; }
    void SetAppearance(const QString& appearance);
    FontSettings* Fonts() const { return &_fonts; }

    // Set by the `printer` command and saved by the printer.
    int ChoiceTimer = 0;
    QString ChoiceBubbleType;
    int DefaultChoice = 0;

signals:
    void OnAppearanceChanged();

private:
    FontSettings& _fonts;
    QString _appearance;
};

}  // namespace novel
