// Serves image://shared/<number> as the picture on offer, for the share sheet's preview. An offer's number changes
// with each picture, so that the sheet asks again. Asked on the UI thread only, since its images are not asynchronous.
#pragma once

#include <QQuickImageProvider>

#include "device/Sharing.h"

namespace ui {

class SharedPictures : public QQuickImageProvider {
public:
    explicit SharedPictures(const device::Sharing& sharing) : QQuickImageProvider(Image), _sharing(sharing) {}

    QImage requestImage(const QString&, QSize* size, const QSize& requestedSize) override {
        const QImage& picture = _sharing.Offered().picture;
        if (size) *size = picture.size();
        // A sheet asks for a height alone, and never for more than the picture has.
        if (picture.isNull() || requestedSize.height() <= 0 || requestedSize.height() >= picture.height()) {
            return picture;
        }
        return picture.scaledToHeight(requestedSize.height(), Qt::SmoothTransformation);
    }

private:
    const device::Sharing& _sharing;
};

}  // namespace ui
