/*
 * Encodes a screenshot as PNG in the background, writes it to the data folder, and then hands the
 * image itself to the device's sharing. `ShareAsync` awaits the two steps in turn, so sharing
 * starts after the write has ended.
 */
#include "services/progress/ScreenshotSharing.h"

#include <QBuffer>

#include "core/Background.h"
#include "core/DataFolder.h"
#include "device/Device.h"
#include "novel/Engine.h"

namespace ScreenshotSharing {
namespace {

struct SharingConfiguration {
    static constexpr auto kName = "SharingConfiguration";

    QString downloadLink;
    JSON_MEMBERS(downloadLink)
};

QByteArray EncodePng(const QImage& picture) {
    QBuffer png;
    picture.save(&png, "PNG");
    return png.data();
}

// Belongs to the data folder, and so ends with the game.
Task<> KeepAsync(DataFolder& folder, QImage picture, QString fileName) {
    // The picture is captured by value, so the background work holds its own reference; `QImage`
    // shares its pixels, which keeps that copy cheap.
    const QByteArray png = co_await RunInBackground([picture] { return EncodePng(picture); });
    co_await folder.Write(fileName, png);
}

}  // namespace

QString DownloadLink() {
    return novel::Get<SharingConfiguration>().downloadLink;
}

Task<> ShareAsync(QImage screenshot, QString fileName, QString message, QString title) {
    co_await KeepAsync(device::Current().data, screenshot, fileName);
    co_await device::Current().sharing.SharePictureAsync(screenshot, message, title);
}

}  // namespace ScreenshotSharing
