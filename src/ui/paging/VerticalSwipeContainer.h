// A SwipeContainer up and down: Top shows the panel, raised by `topOffset`; Bottom lowers it by one parent height, less
// `bottomOffset`. A drag or fling downward leads Bottom.
#pragma once

#include "ui/paging/SwipeContainer.h"

namespace ui {

class VerticalSwipeContainer : public SwipeContainer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a presenter.")
public:
    enum State { Top, Bottom };
    Q_ENUM(State)

    explicit VerticalSwipeContainer(State initialState = Top) : SwipeContainer(true, initialState) {}

    // Both measured upward.
    double topOffset = 0;
    double bottomOffset = 0;

    State GetState() const { return State(StateIndex()); }
    // Slides there; reports only a change.
    void SetState(State state) { SetStateIndex(state); }
    // Puts the panel there at once, and reports the state even when it is the same.
    void SetStateImmediate(State state) { SetStateIndexImmediate(state); }
    Q_INVOKABLE void OpenTop() { SetState(Top); }
    Q_INVOKABLE void OpenBottom() { SetState(Bottom); }
    using SwipeContainer::Toggle;
    // Top for true.
    void Toggle(bool top) { SetState(top ? Top : Bottom); }
    // Top on a tie.
    State NearestState(double y) const { return State(NearestStateIndex(y)); }

signals:
    void OnStateChanged(VerticalSwipeContainer::State state);

protected:
    double RestingPlace(int state, double parentHeight) const override {
        return state == Top ? -topOffset : parentHeight - bottomOffset;
    }
    void ReportState(int state) override { emit OnStateChanged(State(state)); }
};

}  // namespace ui
