#pragma once

#include "server/Context.h"

namespace server {

// The Amplitude and AppsFlyer intakes. Events are stored as they came, the newest 100,000 of them, and the operator
// can list them.
class Analytics {
public:
    explicit Analytics(Context& context);

private:
    Response TakeAmplitudeBatch(const Request& request);
    Response TakeAppsFlyerEvent(const Request& request);
    Response List(const Request& request) const;

    Database& _database;
};

}  // namespace server
