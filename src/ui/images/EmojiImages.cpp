#include "ui/images/EmojiImages.h"

#include <QFont>
#include <QPainter>

namespace ui {

QImage EmojiImages::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // Text draws an inline picture at its own size, whatever room the tag gives it.
    const int side = requestedSize.height() > 0 ? requestedSize.height() : 64;

    std::u32string codePoints;
    for (const QString& digits : id.split('-')) codePoints += static_cast<char32_t>(digits.toUInt(nullptr, 16));

    QFont font("Noto Color Emoji");
    font.setPixelSize(side * 4 / 5);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromStdU32String(codePoints));
    painter.end();

    if (size) *size = image.size();
    return image;
}

}  // namespace ui
