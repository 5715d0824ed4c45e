// How a picture is cut to an area: scaled to cover it, cropped, and with its corners rounded. Doing this while the
// picture is decoded spares every tile a mask, and looks the same under every renderer.
#pragma once

#include <QImage>

namespace ui {

struct Framing {
    QSize size;
    double radius = 0;
    // Which part is kept of a picture that is too tall: 0 the top, 1 the bottom.
    double focusY = 0.5;

    // From "width,height,radius,focusY"; an empty size for any other text.
    static Framing Parse(const QString& text);
    // The picture is not enlarged: a small one gives a smaller frame of the same shape.
    QImage Apply(const QImage& covering) const;
};

}  // namespace ui
