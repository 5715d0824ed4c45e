// What a player can see in the window.
#pragma once

#include <QList>
#include <QRectF>
#include <optional>

#include "drive/Line.h"

class QQuickItem;
class QQuickWindow;

namespace drive {

// An item with a name or a text that is on the screen. It may still be covered by another.
struct Seen {
    QString name;
    QString text;
    bool enabled = true;
    QRectF area;  // The part that is not clipped away, in the window's coordinates.
    double opacity = 1;
    int depth = 0;
    int view = 0;  // Greater for views further in front.

    bool operator==(const Seen&) const = default;
};

// Everything on the screen, from back to front.
QList<Seen> Look(QQuickWindow& window);

// A target is an objectName, name[N] for the N-th of that name (from 1), or a "text", of which a part is enough when
// nothing matches the whole. The view furthest in front wins, and within it the match nearest the top left.
std::optional<Seen> Find(const QList<Seen>& screen, const Word& target);

// The areas of the enabled controls that nothing as large as the window covers.
QList<QRectF> Controls(QQuickWindow& window);

bool IsLoadingPictures(QQuickWindow& window);

// Every item of the window, seen or not, each before its children: for tests that look into what a view made.
QList<QQuickItem*> Items(QQuickWindow& window);

}  // namespace drive
