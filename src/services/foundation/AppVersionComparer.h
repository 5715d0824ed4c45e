// Compares the game's version with the one that the remote configuration names as the latest.
#pragma once

#include <QObject>

#include "core/Task.h"

class IRemoteConfigManager;

class AppVersionComparer : public QObject {
    Q_OBJECT
public:
    AppVersionComparer(IRemoteConfigManager& remoteConfig, QString currentVersion)
        : _remoteConfig(remoteConfig), _currentVersion(std::move(currentVersion)) {}

    // Waits for the remote configuration; true when the game is up to date. A version has two to four parts, and 1.2 is
    // below 1.2.0. One that cannot be read is logged and locks nobody out.
    Task<bool> CompareAppVersion();

private:
    IRemoteConfigManager& _remoteConfig;
    QString _currentVersion;
};
