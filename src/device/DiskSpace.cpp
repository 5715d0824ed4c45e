/*
 * Answers how much room a disk has, from the reported figure if there is one and from the system
 * otherwise.
 */
#include "device/DiskSpace.h"

#include <QStorageInfo>

namespace device {

namespace {

std::optional<qint64>& Reported() {
    static std::optional<qint64> bytes;
    return bytes;
}

}  // namespace

std::optional<qint64> FreeDiskSpace(const QString& path) {
    // After a report of -1 the answer is nothing; after 0 it is 0, a full disk.
    if (Reported()) return *Reported() < 0 ? std::nullopt : Reported();
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady()) return {};
    const qint64 bytes = storage.bytesAvailable();
    if (bytes < 0) return {};
    return bytes;
}

void ReportFreeDiskSpace(std::optional<qint64> bytes) {
    Reported() = bytes;
}

}  // namespace device
