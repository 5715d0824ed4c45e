/*
 * Splits an address into layers, framing and tint, and paints the picture they describe. The back
 * layer sets the size, the others are drawn over it, then come the tint and, last, the framing. A
 * layer that cannot be found or read throws and ends the whole decode.
 */
#include "ui/images/PictureAddress.h"

#include <QImageReader>
#include <QPainter>
#include <QUrlQuery>

#include "core/Error.h"

namespace ui {
namespace {

QSize SizeCovering(const QSize& wanted, const QSize& full) {
    const double scale = std::max(double(wanted.width()) / full.width(), double(wanted.height()) / full.height());
    // The larger ratio covers both sides: 400 by 200 for a wanted 100 by 100 takes 0.5, giving 200
    // by 100. With neither wanted side positive, the full size stays.
    return scale > 0 && scale < 1 ? (full * scale).expandedTo({1, 1}) : full;
}

QImage Read(const Content& content, const QString& path, const QSize& wanted) {
    const QString file = content.Find(path, Content::kPictureEndings);
    if (file.isEmpty()) throw Error("The content has no picture " + path);
    QImageReader reader(file);
    const QImage full = reader.read();
    if (full.isNull()) throw Error(path + ": " + reader.errorString());
    return full.scaled(SizeCovering(wanted, full.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Multiply(QImage& image, const QColor& tint) {
    // Multiply also paints the tint where the picture is transparent, so the alpha of this
    // untouched copy is applied again afterwards.
    const QImage outline = image;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(image.rect(), tint);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, outline);
}

}  // namespace

PictureAddress PictureAddress::Parse(const QString& address) {
    const QString text = QUrl::fromPercentEncoding(address.toUtf8());
    const QUrlQuery options(text.section('?', 1));
    return {text.section('?', 0, 0).split('|'), Framing::Parse(options.queryItemValue("frame")),
            QColor::fromString('#' + options.queryItemValue("tint"))};
}

QImage PictureAddress::Decode(const Content& content, QSize wanted) const {
    if (!framing.size.isEmpty()) wanted = framing.size;
    QImage image = Read(content, layers.first(), wanted);
    // QPainter cannot draw on indexed images, so the back layer is converted before anything is
    // painted on it.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    for (const QString& layer : layers.mid(1)) QPainter(&image).drawImage(image.rect(), Read(content, layer, wanted));
    if (tint.isValid() && tint != Qt::white) Multiply(image, tint);
    return framing.Apply(image);
}

}  // namespace ui
