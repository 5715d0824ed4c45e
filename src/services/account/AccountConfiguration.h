#pragma once

#include <QStringList>

#include "core/JsonRecord.h"

struct AccountConfiguration {
    static constexpr auto kName = "AccountConfiguration";
    // Installs that come from these advertising campaigns are marked on the device.
    QStringList testCampaignIds;
    JSON_MEMBERS(testCampaignIds)
};

// The link that the game was started with; empty for none.
struct AppLink {
    QString url;
};
