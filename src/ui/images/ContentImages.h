// Serves image://content/<resource path without extension>, decoded off the UI thread. With a sourceSize the picture
// comes just large enough to cover it. PictureAddress says what else an address may ask for.
#pragma once

#include <QQuickImageProvider>
#include <QThreadPool>

#include "core/Content.h"

namespace ui {

class ContentImages : public QQuickAsyncImageProvider {
public:
    explicit ContentImages(Content content) : _content(std::move(content)) {}

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    const Content _content;
    QThreadPool _decoders;
};

}  // namespace ui
