// The game's dialogue box. Spoken lines are in italics, and every line starts partly revealed: a short one is there
// almost at once, while a long one still takes its time.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/RevealableTextPrinterPanel.h"

class InactivityTimer;

class RevealableTextPrinterPanelCustom : public novel::RevealableTextPrinterPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    RevealableTextPrinterPanelCustom(const QString& id, const novel::TextPrinterMetadata& metadata,
                                     novel::CharacterManager& characters, novel::FontSettings& fonts,
                                     InactivityTimer& inactivity)
        : RevealableTextPrinterPanel(id, metadata, characters, fonts), _inactivity(inactivity) {}

    Task<> RevealPrintedTextOverTimeAsync(int lineIndex, double revealDelay) override;
    // Brings the navigation tip forward, for a line at which a new reader may not know how to go on.
    Q_INVOKABLE void BringTipForward();

protected:
    void SetAuthorNameText(const QString& text) override;

private:
    InactivityTimer& _inactivity;
};
