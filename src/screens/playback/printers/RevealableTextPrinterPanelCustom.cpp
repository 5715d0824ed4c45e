/*
 * Adjusts the dialogue box in three places: where the reveal of a line begins, how soon the
 * navigation tip comes, and what counts as a name.
 */
#include "screens/playback/printers/RevealableTextPrinterPanelCustom.h"

#include <cmath>

#include "screens/playback/tips/InactivityTimer.h"

namespace {

constexpr double kTipSecondsCounted = 5;

float InitialProgress(qsizetype length) {
    constexpr float kShortLine = 20;
    // Up to 20 characters start at 0.5, 80 at 0.25 and 500 at 0.1. The lower bound of 1 also keeps
    // an empty text from dividing by zero.
    return 0.5f / std::sqrt(std::max(1.0f, float(length) / kShortLine));
}

}  // namespace

Task<> RevealableTextPrinterPanelCustom::RevealPrintedTextOverTimeAsync(int lineIndex, double revealDelay) {
    // Text that is added to must not be covered again.
    SetRevealProgress(std::max<double>(RevealProgress(), InitialProgress(Text().size())));
    return RevealableTextPrinterPanel::RevealPrintedTextOverTimeAsync(lineIndex, revealDelay);
}

void RevealableTextPrinterPanelCustom::BringTipForward() {
    _inactivity.SetTimer(kTipSecondsCounted);
}

void RevealableTextPrinterPanelCustom::SetAuthorNameText(const QString& text) {
    // A name of nothing but spaces is passed on as empty; other names keep their spaces.
    RevealableTextPrinterPanel::SetAuthorNameText(text.trimmed().isEmpty() ? QString() : text);
}
