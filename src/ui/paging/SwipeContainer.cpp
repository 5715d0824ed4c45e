/*
 * Keeps a position and a target for the panel and closes the gap between them. A change of state
 * or layout sets the target, while a drag moves the position directly and on release picks a state
 * by speed, distance or nearness. Snap reads both afresh after every frame, so a new target
 * redirects a run already under way.
 */
#include "ui/paging/SwipeContainer.h"

#include "core/Clock.h"

namespace ui {

namespace {

// Nearer than this, the smoothing is done: nothing ticks while nothing moves.
constexpr double kAtRest = 0.05;

double Now() {
    return Clock::Current().RealTime();
}

}  // namespace

// RestingPlace is pure virtual and cannot be called from here, so position and target stay 0 until
// the first layout.
SwipeContainer::SwipeContainer(bool vertical, int initialState) : _vertical(vertical), _state(initialState) {}

void SwipeContainer::SetActiveFlow(bool active) {
    _active = active;
    Snap();
}

void SwipeContainer::RecalculateLayout() {
    _target = Place(_state);
    SetPosition(_target);
}

void SwipeContainer::Resize(double parentLength) {
    _parentLength = parentLength;
    RecalculateLayout();
}

void SwipeContainer::Toggle() {
    SetStateIndex(1 - _state);
}

void SwipeContainer::SetStateIndex(int state) {
    _target = Place(state);
    if (std::exchange(_state, state) != state) {
        emit stateChanged();
        ReportState(state);
    }
    // Needed for an unchanged state too: a short drag may have left the panel away from its place.
    Snap();
}

void SwipeContainer::SetStateIndexImmediate(int state) {
    const bool changed = std::exchange(_state, state) != state;
    RecalculateLayout();
    if (changed) emit stateChanged();
    ReportState(state);
}

int SwipeContainer::NearestStateIndex(double position) const {
    return std::abs(position - Place(0)) <= std::abs(position - Place(1)) ? 0 : 1;
}

void SwipeContainer::BeginDrag() {
    if (!_active) return;
    _dragging = true;
    _dragStartTime = Now();
    _dragStartPosition = _position;
}

void SwipeContainer::Drag(double travel) {
    if (!_active || !_dragging) return;
    double position = _dragStartPosition + travel;
    // The places can swap order (a parent of 0 with a bottomOffset of 50 puts Bottom at -50), and
    // std::clamp needs its lower bound first.
    if (clampBetweenStates) position = std::clamp(position, std::min(Place(0), Place(1)), std::max(Place(0), Place(1)));
    SetPosition(position);
}

void SwipeContainer::EndDrag(double travel) {
    if (!_active || !_dragging) return;
    // Cleared before a state is chosen, because Snap does not start during a drag.
    _dragging = false;
    // The mean speed of the whole drag, with a floor on the time against division by zero: 150
    // units in 0.1 s give 1500, enough for state 1 by default.
    const double velocity = travel / std::max(Now() - _dragStartTime, 0.0001);
    const double displacement = _position - _dragStartPosition;
    if (std::abs(velocity) >= swipeVelocityThreshold) {
        SetStateIndex(velocity > 0 ? 1 : 0);
    } else if (std::abs(displacement) >= swipeDistanceThreshold) {
        SetStateIndex(displacement > 0 ? 1 : 0);
    } else {
        SetStateIndex(NearestStateIndex(_position));
    }
}

void SwipeContainer::SetPosition(double position) {
    if (std::exchange(_position, position) != position) emit positionChanged();
}

// One run at a time, for as long as there is a way to go.
Task<> SwipeContainer::Snap() {
    const auto moving = [this] { return _active && !_dragging && _position != _target; };
    if (_snapping || !moving()) co_return;
    _snapping = true;
    for (double before = Now();;) {
        co_await NextFrame();
        if (!moving()) break;
        const double now = Now();
        // A frame of 0.016 s at speed 14 covers 0.224 of what is left; one longer than about 0.071
        // s covers it all.
        const double share = std::clamp((now - before) * snapSpeed, 0.0, 1.0);
        before = now;
        const double next = _position + (_target - _position) * share;
        // Landing exactly on the target is what ends the loop, as shares alone would only come
        // ever closer.
        SetPosition(std::abs(_target - next) < kAtRest ? _target : next);
    }
    _snapping = false;
}

}  // namespace ui
