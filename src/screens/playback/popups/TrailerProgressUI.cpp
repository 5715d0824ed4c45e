/*
 * Fills a bar evenly from 0 to 1 in the same time for which the popup stays up.
 */
#include "screens/playback/popups/TrailerProgressUI.h"

void TrailerProgressUI::Show(double timer) {
    const auto setProgress = [this](double progress) {
        _progress = progress;
        emit progressChanged();
    };
    setProgress(0);
    _fill.Play({.seconds = timer, .ease = Ease::Linear, .apply = setProgress});
    ShowFor(timer);
}
