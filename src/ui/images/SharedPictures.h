// Serves image://shared/<number>[?frame=<Framing>] as the picture on offer, for the share sheet's preview. An offer's
// number changes with each picture, so that the sheet asks again. Asked on the UI thread only, since its images are
// not asynchronous.
#pragma once

#include <QQuickImageProvider>

#include "device/Sharing.h"
#include "ui/images/Framing.h"

namespace ui {

class SharedPictures : public QQuickImageProvider {
public:
    explicit SharedPictures(const device::Sharing& sharing) : QQuickImageProvider(Image), _sharing(sharing) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        const QImage& picture = _sharing.Offered().picture;
        const Framing framing = Framing::Parse(id.section("?frame=", 1));
        const QImage framed = picture.isNull() || framing.size.isEmpty() ? picture : framing.Apply(picture);
        if (size) *size = framed.size();
        return framed;
    }

private:
    const device::Sharing& _sharing;
};

}  // namespace ui
