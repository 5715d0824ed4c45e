/*
 * Grabs the item's whole window, finds the item's rectangle in the pixels of that grab and copies
 * it out without alpha.
 */
#include "ui/images/ScreenCapture.h"

#include <QQuickItem>
#include <QQuickWindow>

QImage CaptureItem(const QQuickItem& item, int marginPixels) {
    const QImage window = item.window()->grabWindow();
    // Measured on the grab itself: 1200 pixels across a window 400 wide make 3 per point.
    const double pixelsPerPoint = double(window.width()) / item.window()->width();
    const QRectF points = item.mapRectToScene(item.boundingRect());
    const QRect pixels = QRectF(points.topLeft() * pixelsPerPoint, points.size() * pixelsPerPoint).toRect();
    const QRect withMargin = pixels + (QMargins() + marginPixels);
    return window.copy(withMargin & window.rect()).convertToFormat(QImage::Format_RGB888);
}
