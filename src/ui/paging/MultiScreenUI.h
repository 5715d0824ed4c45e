// An endless carousel that shows one screen at a time. It does not follow the finger: a swipe slides the next screen
// in.
#pragma once

#include <QObject>
#include <QQmlEngine>

#include "core/Tween.h"

namespace ui {

enum class Direction { Left, Right };

class MultiScreenUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a presenter.")
    Q_PROPERTY(int currentScreenId READ CurrentScreenId NOTIFY screenChanged)
    // The screen that is sliding out; the current one while nothing slides.
    Q_PROPERTY(int leavingScreenId MEMBER _leavingScreenId NOTIFY screenChanged)
    // Where these two stand, in widths to the right of the middle.
    Q_PROPERTY(double currentOffset READ CurrentOffset NOTIFY moved)
    Q_PROPERTY(double leavingOffset READ LeavingOffset NOTIFY moved)
public:
    // The share of the width that a swipe must cover, and the seconds that a slide takes.
    double percentThreshold = 0.2;
    double easing = 0.5;

    virtual int ScreensCount() const = 0;
    int CurrentScreenId() const { return _currentScreenId; }
    bool SwipeEnabled() const { return ScreensCount() > 1; }
    bool IsEasing() const { return _slide.IsPlaying(); }
    double CurrentOffset() const { return _step * (1 - _progress); }
    double LeavingOffset() const { return -_step * _progress; }

    // Left brings the next screen, Right the one before.
    void SwipeScreen(Direction direction);
    // `share` is the way of the finger since the press, in widths, and positive to the left.
    Q_INVOKABLE virtual void OnEndDrag(double share);

signals:
    void screenChanged();
    void moved();

private:
    void SetProgress(double progress);
    void OnSwipeComplete();

    Tween _slide;
    int _currentScreenId = 0;
    int _leavingScreenId = 0;
    int _step = 1;
    double _progress = 1;
};

}  // namespace ui
