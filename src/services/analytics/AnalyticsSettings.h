// How the attribution library is set up. Its developer key and the application's name are the services' settings,
// kept with their addresses; this asset adds what only the game decides.
#pragma once

#include "cloud/Settings.h"
#include "core/JsonRecord.h"

struct AppsFlyerSettings {
    QString DevKey;
    QString AppID;
    bool IsDebugEnabled = false;
};

struct QZAppsFlyerSettings {
    static constexpr auto kName = "QZAppsFlyerSettings";
    static constexpr bool kSettings = true;
    bool isDebug = false;
    JSON_MEMBERS(isDebug)

    AppsFlyerSettings GetAppsFlyerSettings(const cloud::Settings& services) const {
        return {.DevKey = services.appsFlyerDevKey, .AppID = services.appsFlyerAppId, .IsDebugEnabled = isDebug};
    }
};
