// What a phone's system would draw over the game: the notification question, the share sheet, and the notices after
// sharing, for a link that nothing opened, and when the disk takes no more.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "device/Device.h"

namespace ui {

// Stands between the device's services and the QML view, with no state of its own. Each property
// is read straight from a service, and the services' change signals are joined into one, so a view
// reads all of them again at any change. The player's choices go back to the same services, which
// must outlive this object because it keeps references to them.
class SystemDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window has one.")
    Q_PROPERTY(bool asking READ IsAsking NOTIFY changed)
    Q_PROPERTY(bool sharing READ IsSharing NOTIFY changed)
    Q_PROPERTY(QString shareSubject READ ShareSubject NOTIFY changed)
    Q_PROPERTY(QString shareText READ ShareText NOTIFY changed)
    // Empty for text alone.
    Q_PROPERTY(QString sharePicture READ SharePicture NOTIFY changed)
    Q_PROPERTY(double sharePictureAspect READ SharePictureAspect NOTIFY changed)
public:
    explicit SystemDialogs(device::Device& device)
        : _permission(device.notificationPermission), _sharing(device.sharing) {
        connect(&_permission, &device::NotificationPermission::OnAskingChanged, this, &SystemDialogs::changed);
        connect(&_sharing, &device::Sharing::OnOfferedChanged, this, &SystemDialogs::changed);
        connect(&device.sharing, &device::Sharing::OnNotice, this, &SystemDialogs::noticed);
        connect(&device.browser, &device::Browser::OnNotice, this, &SystemDialogs::noticed);
        // The term is translated when a write fails, not when the connection is made.
        connect(&device.data, &DataFolder::OnWriteFailed, this,
                [this, &terms = device.terms] { emit noticed(terms.Translate("Device/save_failed")); });
    }

    bool IsAsking() const { return _permission.IsAsking(); }
    Q_INVOKABLE void Answer(bool allowed) { _permission.Answer(allowed); }

    bool IsSharing() const { return _sharing.Offering(); }
    // This and the getters below do not ask whether anything is on offer, so they count on
    // Offered() giving an object at any time.
    QString ShareSubject() const { return _sharing.Offered().subject; }
    QString ShareText() const { return _sharing.Offered().text; }
    QString SharePicture() const {
        const auto& offered = _sharing.Offered();
        return offered.picture.isNull() ? QString() : "image://shared/" + QString::number(offered.number);
    }
    // Width over height.
    double SharePictureAspect() const {
        const QSize size = _sharing.Offered().picture.size();
        // Without a picture the size is empty, and 1 avoids a division by zero. The cast keeps the
        // fraction: 400 by 800 gives 0.5, where whole numbers would give 0.
        return size.isEmpty() ? 1 : double(size.width()) / size.height();
    }
    Q_INVOKABLE void CopyShared() { _sharing.CopyOffered(); }
    Q_INVOKABLE void SaveShared() { _sharing.SaveOffered(); }
    Q_INVOKABLE void CloseShare() { _sharing.DismissOffered(); }

signals:
    void changed();
    // Carries finished text, not a term, from sharing, from the browser and from failed writes.
    void noticed(const QString& message);

private:
    device::NotificationPermission& _permission;
    device::Sharing& _sharing;
};

}  // namespace ui
