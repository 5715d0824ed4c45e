/*
 * Shows a list and moves it from top to bottom by itself, through a tween that feeds the
 * `scrolled` property.
 */
#include "screens/playback/popups/ChoiceScrollPopup.h"

#include <QRegularExpression>

namespace {

constexpr double kDelayBeforeScroll = 0.5;
constexpr double kDelayAfterScroll = 1;

}  // namespace

void ChoiceScrollPopup::Show(const QString& title, const QStringList& choiceItems, int hideAfter) {
    // Takes whole runs of quotes off both ends and keeps inner ones: `""Go "now" then"` becomes
    // `Go "now" then`.
    static const QRegularExpression outerQuotes(R"(^"+|"+$)");
    _title = title;
    _choices = choiceItems;
    _choices.replaceInStrings(outerQuotes, QString());
    // The first step of the sequence applies nothing, so without this the list would stand where
    // the last show left it for half a second.
    SetScrolled(0);
    _scroll.PlaySequence(
        {{.seconds = kDelayBeforeScroll},
         {.seconds = double(hideAfter), .ease = Ease::Linear, .apply = [this](double share) { SetScrolled(share); }}});
    // With `hideAfter` 10 the scroll runs from 0.5 to 10.5 seconds and the popup hides at 11, so
    // the bottom rests for half a second.
    ShowFor(kDelayAfterScroll + hideAfter);
}

void ChoiceScrollPopup::SetScrolled(double scrolled) {
    _scrolled = scrolled;
    emit scrolledChanged();
}
