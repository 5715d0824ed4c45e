/*
 * Moves the position directly while a finger drags, and through a tween once a page is chosen. A
 * new drag or a fast change stops that tween first, so the two do not compete for the position.
 */
#include "ui/paging/DoubleScreenSwiper.h"

namespace ui {

void DoubleScreenSwiper::ChangePage(double page, bool fast) {
    if (fast) {
        _settling.Stop();
        SetPosition(page);
    } else {
        Settle(page);
    }
    emit PageChanged(page);
}

void DoubleScreenSwiper::BeginDrag() {
    _settling.Stop();
    _dragStart = _position;
}

void DoubleScreenSwiper::Drag(double share) {
    SetPosition(std::clamp(_dragStart + share, 0.0, 1.0));
}

void DoubleScreenSwiper::EndDrag(double share) {
    // Too short a swipe returns to the nearer page and raises neither PageChanged nor Swiped.
    if (std::abs(share) < percentThreshold) return Settle(_position > 0.5 ? 1 : 0);
    const double page = share > 0 ? 1 : 0;
    ChangePage(page);
    emit Swiped(page);
}

void DoubleScreenSwiper::SetPosition(double position) {
    if (std::exchange(_position, position) != position) emit positionChanged();
}

void DoubleScreenSwiper::Settle(double page) {
    // The start is captured by value, since the position itself changes while the tween plays.
    const auto smoothStep = [this, start = _position, page](double t) {
        SetPosition(std::lerp(start, page, t * t * (3 - 2 * t)));
    };
    _settling.Play({.seconds = _position == page ? 0 : easing, .ease = Ease::Linear, .apply = smoothStep});
}

}  // namespace ui
