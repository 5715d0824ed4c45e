/*
 * Reads a framing from text and cuts pictures to it: first a crop of the frame's shape, then, for
 * a positive radius, a redraw of that crop with rounded corners.
 */
#include "ui/images/Framing.h"

#include <QPainter>

namespace ui {

Framing Framing::Parse(const QString& text) {
    const QStringList numbers = text.split(',');
    if (numbers.size() != 4) return {};
    return {{numbers[0].toInt(), numbers[1].toInt()}, numbers[2].toDouble(), numbers[3].toDouble()};
}

QImage Framing::Apply(const QImage& covering) const {
    if (size.isEmpty() || covering.isNull()) return covering;
    // A 100 by 50 frame on a 300 by 200 picture keeps 300 by 150; with focusY 0.5 the crop starts
    // 25 rows down.
    const QSize kept = size.scaled(covering.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QSize spare = covering.size() - kept;
    const QImage cropped = covering.copy({QPoint(spare.width() / 2, qRound(spare.height() * focusY)), kept});
    if (radius <= 0) return cropped;

    QImage rounded(kept, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cropped);
    // The radius is in the frame's units: 10 on a width of 100 becomes 30 on a crop 300 wide.
    const double corner = radius * kept.width() / size.width();
    painter.drawRoundedRect(rounded.rect(), corner, corner);
    return rounded;
}

}  // namespace ui
