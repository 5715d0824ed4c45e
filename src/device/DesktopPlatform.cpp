/*
 * Stands in for the clipboard and the links itself, owns the audio and the reachability, and hands
 * them all out together through Parts. Clipboard and links go through Qt's desktop services, and
 * the system settings are opened in a way chosen for each system at compile time.
 */
#include "device/DesktopPlatform.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace device {

DesktopPlatform::DesktopPlatform(const QUrl& backend) {
    // The probe keeps a reference to `_reachability`, which is declared before it and so outlives
    // it.
    if (!backend.isEmpty()) _probe = std::make_unique<BackendProbe>(backend, _reachability);
}

// The interfaces refer to this object and its members, so it must outlive whoever uses the result.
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

bool DesktopPlatform::LaunchSystemSettings() {
    // Each desktop names its settings its own way; the first one present is the player's.
#if defined(Q_OS_WIN)
    return QDesktopServices::openUrl(QUrl("ms-settings:storagesense"));
#elif defined(Q_OS_MACOS)
    return QDesktopServices::openUrl(QUrl("x-apple.systempreferences:"));
#else
    for (const char* program : {"gnome-control-center", "systemsettings", "xfce4-settings-manager", "cinnamon-settings",
                                "mate-control-center", "lxqt-config"}) {
        // startDetached gives false for a program that cannot be started, and the next name is
        // tried.
        if (QProcess::startDetached(program, {})) return true;
    }
    return false;
#endif
}

}  // namespace device
