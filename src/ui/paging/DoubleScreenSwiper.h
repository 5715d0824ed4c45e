// Two pages side by side that follow the finger and settle on one of them. The position is 0 on the left page and 1 on
// the right one.
#pragma once

#include <QObject>
#include <QQmlEngine>

#include "core/Tween.h"

namespace ui {

class DoubleScreenSwiper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a presenter.")
    Q_PROPERTY(double position READ Position NOTIFY positionChanged)
public:
    // The share of the width that a swipe must cover, and the seconds that settling takes.
    double percentThreshold = 0.2;
    double easing = 0.5;

    double Position() const { return _position; }
    Q_INVOKABLE void ChangePage(double page, bool fast = false);

    // `share` is the way of the finger since the press, in widths, and positive to the left.
    Q_INVOKABLE void BeginDrag();
    Q_INVOKABLE void Drag(double share);
    Q_INVOKABLE void EndDrag(double share);

signals:
    void positionChanged();
    // Both also come when the page is the one already shown.
    void PageChanged(double page);
    void Swiped(double page);

private:
    void SetPosition(double position);
    void Settle(double page);

    Tween _settling;
    double _position = 0;
    double _dragStart = 0;
};

}  // namespace ui
