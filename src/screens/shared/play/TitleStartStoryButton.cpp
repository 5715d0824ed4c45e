/*
 * Moves one button between waiting, ready and hidden, and derives its caption, icon and press from
 * the mode that the last InitButtonText set. Each of the three setters emits changed, on which a
 * view reads the properties again.
 */
#include "screens/shared/play/TitleStartStoryButton.h"

void TitleStartStoryButton::Wait() {
    // The mode and the accent stay as they were, so CaptionTerm and IconName still answer for the
    // last mode.
    _state = State::Waiting;
    _price = 0;
    emit changed();
}

void TitleStartStoryButton::InitButtonText(PlayButtonNames mode, int price, const QString& startScript) {
    _state = State::Ready;
    _mode = mode;
    _price = mode == PlayButtonNames::StartKeyLocked ? price : 0;
    // Start with an empty script is still Ready and takes a press, but without the accent IconName
    // gives "schedule".
    _accented = !startScript.isEmpty() && mode != PlayButtonNames::ComingSoon && mode != PlayButtonNames::Locked;
    emit changed();
}

void TitleStartStoryButton::Hide() {
    _state = State::Hidden;
    emit changed();
}

QString TitleStartStoryButton::CaptionTerm() const {
    switch (_mode) {
        case PlayButtonNames::ComingSoon: return "Auto/coming_soon";
        case PlayButtonNames::Locked: return "Episode/locked_title";
        case PlayButtonNames::Resume: return "Auto/continue";
        default: return "Auto/play";
    }
}

QString TitleStartStoryButton::IconName() const {
    if (_mode == PlayButtonNames::Locked) return "lock_outline";
    return _accented ? "play_arrow" : "schedule";
}

void TitleStartStoryButton::Click() {
    if (_state == State::Ready && Pressable()) emit OnClicked();
}
