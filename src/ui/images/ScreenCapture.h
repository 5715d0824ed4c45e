// What the window shows in the area of one item, for sharing: in device pixels, widened by a margin and cut to the
// window.
#pragma once

#include <QImage>

class QQuickItem;

QImage CaptureItem(const QQuickItem& item, int marginPixels = 0);
