// The game's dialogue box. Spoken lines are in italics, and every line starts partly revealed: a short one is there
// almost at once, while a long one still takes its time.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/RevealableTextPrinterPanel.h"

class RevealableTextPrinterPanelCustom : public novel::RevealableTextPrinterPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    using RevealableTextPrinterPanel::RevealableTextPrinterPanel;

    Task<> RevealPrintedTextOverTimeAsync(int lineIndex, double revealDelay) override;

protected:
    void SetAuthorNameText(const QString& text) override;
};
