#pragma once

#include "cloud/Result.h"
#include "cloud/Settings.h"
#include "cloud/Transport.h"
#include "core/Json.h"

namespace cloud {

// Callable cloud functions: one map goes out, one value comes back. Nothing is retried.
class FunctionsClient : public QObject {
    Q_OBJECT
public:
    FunctionsClient(Transport& transport, const Settings& settings) : _transport(transport), _settings(settings) {}

    // Wrapped 64-bit integers in the result arrive as plain numbers.
    Task<Result<Json>> Call(QString name, Json payload);

private:
    Transport& _transport;
    const Settings& _settings;
};

}  // namespace cloud
