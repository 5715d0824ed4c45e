#include "services/analytics/DeviceInfo.h"

#include <QCryptographicHash>

#include "device/Device.h"

namespace DeviceInfo {

QString Idfa() {
    return device::Current().preferences.GetString("idfaKey");
}

bool IsIdfaReceived() {
    return Idfa() != "00000000-0000-0000-0000-000000000000";
}

QString UniqueDeviceId() {
    const QString key = "uniqueDeviceIdKey";
    device::Device& device = device::Current();
    if (device.preferences.GetString(key).isEmpty()) {
        // The device's own id signs the player in, so only a digest of it may reach the analytics services.
        const QByteArray digest =
            QCryptographicHash::hash("analytics:" + device.info.deviceId.toUtf8(), QCryptographicHash::Sha256);
        device.preferences.SetString(key, digest.toHex().left(32));
    }
    return device.preferences.GetString(key);
}

}  // namespace DeviceInfo
