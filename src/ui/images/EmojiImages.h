// Draws image://emoji/<hexadecimal code points joined by "-">, since colour emoji do not come by font fallback.
#pragma once

#include <QQuickImageProvider>

namespace ui {

class EmojiImages : public QQuickImageProvider {
public:
    EmojiImages() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace ui
