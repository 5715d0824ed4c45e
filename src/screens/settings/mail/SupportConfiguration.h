// Where the game's mails to its support go, and how long a request for the account's deletion may be.
#pragma once

#include "core/JsonRecord.h"

struct SupportConfiguration {
    static constexpr auto kName = "SupportConfiguration";
    // Feedback and requests for the account's deletion.
    QString supportAddress;
    // The settings' support button, which reaches the people who answer questions about playing.
    QString supportButtonAddress;
    // In UTF-16 units, both included.
    int deletionMinSymbols = 10;
    int deletionMaxSymbols = 500;
    JSON_MEMBERS(supportAddress, supportButtonAddress, deletionMinSymbols, deletionMaxSymbols)
};
