// A panel that rests in one of two places along one axis, state 0 at the lesser coordinate and state 1 at the greater,
// and moves between them under a finger or when asked. It settles by smoothing, frame by frame over real time, so that
// a paused game does not stop it. Places are in layout units, y growing downward; SwipePanel draws one.
//
// The owner sets it active before moving it. While it is not, a drag does nothing and the panel stays where it is,
// though a new state is still taken and reported. HorizontalSwipeContainer and VerticalSwipeContainer name the states.
#pragma once

#include <QObject>
#include <QQmlEngine>

#include "core/Task.h"

namespace ui {

class SwipeContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a presenter.")
    Q_PROPERTY(bool vertical READ IsVertical CONSTANT)
    Q_PROPERTY(double position READ Position NOTIFY positionChanged)
    Q_PROPERTY(int state READ StateIndex NOTIFY stateChanged)
public:
    // A drag that covers this much ends in the state it went towards, as does one this fast (units a second).
    double swipeDistanceThreshold = 80;
    double swipeVelocityThreshold = 1200;
    // The share of the way that settling covers in a second, at most all of it in one frame.
    double snapSpeed = 14;
    // Keeps a dragged panel between the two places.
    bool clampBetweenStates = true;

    bool IsVertical() const { return _vertical; }
    double Position() const { return _position; }
    int StateIndex() const { return _state; }
    bool IsActive() const { return _active; }

    void SetActiveFlow(bool active);
    // Works the two places out again and puts the panel at once where its state rests.
    void RecalculateLayout();
    // Goes to the other state.
    Q_INVOKABLE void Toggle();

    // The view tells the length of the parent along the axis, which sets the travel; a change recalculates the layout.
    Q_INVOKABLE void Resize(double parentLength);
    // `travel` is the way of the finger since it went down, positive to the right or downward.
    Q_INVOKABLE void BeginDrag();
    Q_INVOKABLE void Drag(double travel);
    Q_INVOKABLE void EndDrag(double travel);

signals:
    void positionChanged();
    void stateChanged();

protected:
    SwipeContainer(bool vertical, int initialState);

    // Where a state rests, for a parent of that length.
    virtual double RestingPlace(int state, double parentLength) const = 0;
    // Tells the listeners of the named states.
    virtual void ReportState(int state) = 0;

    void SetStateIndex(int state);
    void SetStateIndexImmediate(int state);
    int NearestStateIndex(double position) const;

private:
    double Place(int state) const { return RestingPlace(state, _parentLength); }
    void SetPosition(double position);
    Task<> Snap();

    const bool _vertical;
    int _state;
    double _parentLength = 0;
    double _position = 0;
    double _target = 0;
    bool _active = false;
    bool _dragging = false;
    bool _snapping = false;
    double _dragStartTime = 0;
    double _dragStartPosition = 0;
};

}  // namespace ui
