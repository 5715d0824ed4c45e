// A SwipeContainer across: Left shows the panel, offset by `leftOffset`; Right pushes it one parent width to the right,
// plus `rightOffset`. A drag or fling to the right leads Right.
#pragma once

#include "ui/paging/SwipeContainer.h"

namespace ui {

class HorizontalSwipeContainer : public SwipeContainer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a presenter.")
public:
    enum State { Left, Right };
    Q_ENUM(State)

    explicit HorizontalSwipeContainer(State initialState = Left) : SwipeContainer(false, initialState) {}

    double leftOffset = 0;
    double rightOffset = 0;

    State GetState() const { return State(StateIndex()); }
    // Slides there; reports only a change.
    void SetState(State state) { SetStateIndex(state); }
    // Puts the panel there at once, and reports the state even when it is the same.
    void SetStateImmediate(State state) { SetStateIndexImmediate(state); }
    Q_INVOKABLE void OpenLeft() { SetState(Left); }
    Q_INVOKABLE void OpenRight() { SetState(Right); }
    using SwipeContainer::Toggle;
    // Left for true.
    void Toggle(bool left) { SetState(left ? Left : Right); }
    // Left on a tie.
    State NearestState(double x) const { return State(NearestStateIndex(x)); }

signals:
    void OnStateChanged(HorizontalSwipeContainer::State state);

protected:
    double RestingPlace(int state, double parentWidth) const override {
        return state == Left ? leftOffset : parentWidth + rightOffset;
    }
    void ReportState(int state) override { emit OnStateChanged(State(state)); }
};

}  // namespace ui
