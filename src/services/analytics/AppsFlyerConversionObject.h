// Turns what the attribution library reports of this installation, and of the link that opened the game, into events.
#pragma once

#include "cloud/AppsFlyerClient.h"

class AnalyticsManager;

class AppsFlyerConversionObject : public QObject {
public:
    AppsFlyerConversionObject(cloud::AppsFlyerClient& library, AnalyticsManager& analytics);

private:
    void OnConversionDataSuccess(const QString& data);
    void OnAppOpenAttribution(const QString& data);

    AnalyticsManager& _analytics;
};
