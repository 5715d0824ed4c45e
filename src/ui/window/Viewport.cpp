/*
 * Fits the layout area into the window and derives its scale.
 */
#include "ui/window/Viewport.h"

#include <algorithm>
#include <cmath>

namespace ui {

double Viewport::PictureScale() const {
    return std::ceil(_scale * 2) / 2;
}

void Viewport::FitInto(const QSizeF& window) {
    if (window.isEmpty()) return;
    // A 768 by 768 window gives height 768 and scale 1.
    _height = std::clamp(Width() * window.height() / window.width(), Width() * 16 / 9, Width() * 21 / 9);
    _scale = std::min(window.width() / Width(), window.height() / _height);
    emit changed();
}

}  // namespace ui
