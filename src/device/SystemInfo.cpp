/*
 * Fills one plain record from the caller's language and device id, the build's version constants,
 * and what Qt and the system report about the machine.
 */
#include "device/SystemInfo.h"

#include <unistd.h>

#include <QLocale>
#include <QSysInfo>

namespace device {

SystemInfo SystemInfo::Detect(const QString& language, const QString& deviceId) {
    // Pages times page size gives bytes: 4194304 pages of 4096 bytes come to 16384 megabytes,
    // which fits the int.
    constexpr long bytesPerMegabyte = 1024L * 1024;
    return {
        .language = language.isEmpty() ? QLocale::languageToCode(QLocale::system().language()) : language,
        .appVersion = VANTOREL_VERSION,
        .versionCode = VANTOREL_VERSION_CODE,
        .deviceId = deviceId,
        .platform = "Linux",
        .operatingSystem = QSysInfo::prettyProductName(),
        .model = QSysInfo::currentCpuArchitecture() + " desktop",
        .name = QSysInfo::machineHostName(),
        .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / bytesPerMegabyte),
    };
}

}  // namespace device
