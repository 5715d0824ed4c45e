#pragma once

#include "cloud/Result.h"
#include "cloud/Settings.h"
#include "cloud/Transport.h"
#include "core/Json.h"

namespace cloud {

class PlayFabClient;

// Callable cloud functions: one map goes out, one value comes back. A call that names the player with their session
// ticket ("playerId" or "userId", and "sessionTicket") and meets it expired has the session renewed and is repeated
// once with the new ticket, provided the player is still the same; nothing else is retried.
class FunctionsClient : public QObject {
    Q_OBJECT
public:
    FunctionsClient(Transport& transport, const Settings& settings, PlayFabClient& playFab)
        : _transport(transport), _settings(settings), _playFab(playFab) {}

    // Wrapped 64-bit integers in the result arrive as plain numbers.
    Task<Result<Json>> Call(QString name, Json payload);

private:
    Task<Result<Json>> Send(const QString& name, const Json& payload);

    Transport& _transport;
    const Settings& _settings;
    PlayFabClient& _playFab;
};

}  // namespace cloud
