#include "ui/window/BackAction.h"

#include <QQuickWindow>

namespace ui {
namespace {

// Every action of every window, in no order.
QList<BackAction*>& Actions() {
    static QList<BackAction*> actions;
    return actions;
}

QList<const QQuickItem*> PathTo(const QQuickItem* item) {
    QList<const QQuickItem*> path;
    for (; item; item = item->parentItem()) path.prepend(item);
    return path;
}

// Whether `a` is drawn over `b`: a child over its parent, and of two siblings the one with the greater z, or else
// the later one.
bool IsDrawnOver(const QQuickItem* a, const QQuickItem* b) {
    const QList<const QQuickItem*> pathA = PathTo(a);
    const QList<const QQuickItem*> pathB = PathTo(b);
    qsizetype shared = 0;
    while (shared < pathA.size() && shared < pathB.size() && pathA[shared] == pathB[shared]) ++shared;
    if (shared == pathA.size() || shared == 0) return false;
    if (shared == pathB.size()) return true;
    const QQuickItem* branchA = pathA[shared];
    const QQuickItem* branchB = pathB[shared];
    if (branchA->z() != branchB->z()) return branchA->z() > branchB->z();
    const QList<QQuickItem*> siblings = pathA[shared - 1]->childItems();
    return siblings.indexOf(branchA) > siblings.indexOf(branchB);
}

}  // namespace

BackAction::BackAction(QQuickItem* parent) : QQuickItem(parent) {
    Actions().append(this);
}

BackAction::~BackAction() {
    Actions().removeOne(this);
}

void BackAction::SetActive(bool active) {
    if (std::exchange(_active, active) != active) emit activeChanged();
}

bool BackAction::TakesPress(const QQuickWindow& window) const {
    return _active && this->window() == &window && isVisible() && isEnabled();
}

void BackAction::Press(const QQuickWindow& window) {
    BackAction* front = nullptr;
    for (BackAction* action : Actions()) {
        if (action->TakesPress(window) && (!front || IsDrawnOver(action, front))) front = action;
    }
    if (front) emit front->triggered();
}

}  // namespace ui
