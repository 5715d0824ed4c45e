#include "device/DesktopNotificationLook.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QUrl>

#include "core/DataFolder.h"

namespace device {

namespace {

enum Urgency : uchar { kLow = 0, kNormal = 1 };
// A phone's default importance sounds and shows in the list; a lower one comes quietly.
constexpr int kDefaultImportance = 3;

QString FileAddress(const QString& path) {
    return path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString();
}

}  // namespace

Task<DesktopNotification> DesktopNotificationLook::LookOf(Notification notification) {
    DesktopNotification look{.summary = notification.title, .body = notification.text.toHtmlEscaped()};
    look.hints.insert("suppress-sound", notification.silent);
    // Copied: the channel may only be registered while the icon is drawn.
    const NotificationChannel* registered = _notifications.Channel();
    if (!registered) co_return look;
    const NotificationChannel channel = *registered;
    look.hints.insert("urgency", QVariant::fromValue(uchar(channel.importance < kDefaultImportance ? kLow : kNormal)));
    look.hints.insert("category", "x-vantorel." + channel.id);
    if (const QString picture = LargeIconOf(channel.largeIcon); !picture.isEmpty()) {
        look.hints.insert("image-path", FileAddress(picture));
    }
    if (!channel.smallIcon.isEmpty()) {
        look.appIcon = FileAddress(co_await SmallIconOf(channel.smallIcon, channel.accentColor));
    }
    co_return look;
}

QString DesktopNotificationLook::LargeIconOf(const QString& name) const {
    return name.isEmpty() ? QString() : _content.Find("Notifications/" + name, Content::kPictureEndings);
}

// Drawn once a run for each colour; empty when the picture is missing.
Task<QString> DesktopNotificationLook::SmallIconOf(QString name, QString color) {
    const QString file = Format("notifications/{0}-{1}.png", name, QString(color).remove('#').toLower());
    if (_drawnIcons.contains(file)) co_return _drawnIcons[file];

    QImage shape(LargeIconOf(name));
    if (shape.isNull()) co_return QString();
    shape = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (const QColor tint(color); tint.isValid()) {
        QPainter painter(&shape);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(shape.rect(), tint);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    shape.save(&buffer, "PNG");
    try {
        co_await _folder.Write(file, bytes);
    } catch (const std::exception&) {
        co_return QString();  // the notification is still shown, with the desktop's own icon
    }
    _drawnIcons.insert(file, _folder.PathOf(file));
    co_return _drawnIcons[file];
}

}  // namespace device
