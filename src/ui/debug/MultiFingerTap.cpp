/*
 * Watches the touches of whichever window holds the item, through an event filter that moves along
 * when the scene changes. A touch sequence clears its record at the start, gathers finger count
 * and movement on the way, and is judged when it ends.
 */
#include "ui/debug/MultiFingerTap.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

namespace ui {

MultiFingerTap::MultiFingerTap(QQuickItem* parent) : QQuickItem(parent) {}

void MultiFingerTap::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) Listen(data.window);
}

void MultiFingerTap::Listen(QQuickWindow* window) {
    if (_window) _window->removeEventFilter(this);
    _window = window;
    if (_window) _window->installEventFilter(this);
}

bool MultiFingerTap::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool touch = type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd;
    if (watched == _window && touch) Follow(static_cast<const QTouchEvent&>(*event));
    // A cancelled sequence counts as moved, so it cannot end as a tap; the next TouchBegin clears
    // the mark.
    if (type == QEvent::TouchCancel) _moved = true;
    return false;
}

void MultiFingerTap::Follow(const QTouchEvent& touch) {
    if (touch.type() == QEvent::TouchBegin) {
        _most = 0;
        _moved = false;
    }
    const int slack = QGuiApplication::styleHints()->startDragDistance();
    for (const QEventPoint& point : touch.points()) {
        _moved = _moved || (point.scenePosition() - point.scenePressPosition()).manhattanLength() > slack;
    }
    // The peak is kept because fingers rarely land together: reports of 1, 2 and 3 points leave 3
    // to compare.
    _most = std::max(_most, int(touch.points().size()));
    if (touch.type() == QEvent::TouchEnd && _most == _fingers && !_moved && isEnabled()) emit tapped();
}

}  // namespace ui
