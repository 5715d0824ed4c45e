#include "ui/paging/MultiScreenUI.h"

namespace ui {

void MultiScreenUI::SwipeScreen(Direction direction) {
    const int count = ScreensCount();
    if (count == 0) return;
    _step = direction == Direction::Left ? 1 : -1;
    _leavingScreenId = std::exchange(_currentScreenId, (_currentScreenId + _step + count) % count);
    SetProgress(0);
    emit screenChanged();
    _slide.Play({.seconds = easing, .apply = [this](double progress) { SetProgress(progress); }});
}

void MultiScreenUI::OnEndDrag(double share) {
    if (IsEasing() || !SwipeEnabled() || std::abs(share) < percentThreshold) return;
    SwipeScreen(share > 0 ? Direction::Left : Direction::Right);
}

void MultiScreenUI::SetProgress(double progress) {
    _progress = progress;
    emit moved();
    if (progress >= 1) OnSwipeComplete();
}

// The screen that slid in is the only one left in view, and the page dots move on to it.
void MultiScreenUI::OnSwipeComplete() {
    _leavingScreenId = _currentScreenId;
    emit screenChanged();
}

}  // namespace ui
