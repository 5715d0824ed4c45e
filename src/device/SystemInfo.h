// What the game can learn about the machine and about itself. Fixed for a run.
#pragma once

#include <QString>

namespace device {

struct SystemInfo {
    QString language;     // The system's language as a two-letter code; not always one the game speaks.
    QString appVersion;   // "1.2.3"
    int versionCode = 0;  // The build's number, as the store counts builds; 0 where nothing counts them.
    QString deviceId;     // Random, and lasts as long as the data folder. It signs the player in: keep it out of logs.
    QString platform;
    QString operatingSystem;
    QString model;
    QString name;
    int memoryMegabytes = 0;

    // An empty language stands for the system's own.
    static SystemInfo Detect(const QString& language, const QString& deviceId);
};

}  // namespace device
