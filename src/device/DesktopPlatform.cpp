#include "device/DesktopPlatform.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QStandardPaths>

namespace device {

DesktopPlatform::DesktopPlatform(const QUrl& backend) {
    if (!backend.isEmpty()) _probe = std::make_unique<BackendProbe>(backend, _reachability);
}

Platform DesktopPlatform::Parts() {
    return {
        .clipboard = *this,
        .links = *this,
        .audio = _audio,
        .reachability = _reachability,
        .picturesDir = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Vantorel",
    };
}

QString DesktopPlatform::Text() const {
    return QGuiApplication::clipboard()->text();
}

void DesktopPlatform::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

bool DesktopPlatform::Launch(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace device
