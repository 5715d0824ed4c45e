#include "screens/shared/play/TitleStartStoryButton.h"

void TitleStartStoryButton::Wait() {
    _state = State::Waiting;
    _price = 0;
    emit changed();
}

void TitleStartStoryButton::InitButtonText(PlayButtonNames mode, int price, const QString& startScript) {
    _state = State::Ready;
    _mode = mode;
    _price = mode == PlayButtonNames::StartKeyLocked ? price : 0;
    _accented = !startScript.isEmpty() && mode != PlayButtonNames::ComingSoon;
    emit changed();
}

void TitleStartStoryButton::Hide() {
    _state = State::Hidden;
    emit changed();
}

QString TitleStartStoryButton::CaptionTerm() const {
    if (_mode == PlayButtonNames::ComingSoon) return "Auto/coming_soon";
    return _mode == PlayButtonNames::Resume ? "Auto/continue" : "Auto/play";
}

void TitleStartStoryButton::Click() {
    if (_state == State::Ready) emit OnClicked();
}
