#pragma once

#include <functional>

#include "cloud/PlayFabClient.h"
#include "cloud/Result.h"
#include "cloud/Settings.h"
#include "cloud/Transport.h"
#include "core/Json.h"

namespace cloud {

// The realtime database, one node at a time. A path reads like "LIKES_STORY/storyId_2/like". Writes carry the
// session ticket of the player's login, without which the database takes none.
class DatabaseClient : public QObject {
    Q_OBJECT
public:
    DatabaseClient(Transport& transport, const Settings& settings, const PlayFabClient& playFab)
        : _transport(transport), _settings(settings), _playFab(playFab) {}

    // Null when the node does not exist.
    Task<Result<Json>> Get(QString path);
    // These two give the node's new value. An increment is atomic.
    Task<Result<Json>> Set(QString path, Json value);
    Task<Result<Json>> Increment(QString path, qint64 amount);

    // Reports the present value and then every change, across breaks of the connection, while the returned object
    // lives.
    [[nodiscard]] std::unique_ptr<QObject> Listen(const QString& path, std::function<void(const Json&)> onValue);

private:
    QUrl UrlOf(const QString& path) const;

    Transport& _transport;
    const Settings& _settings;
    const PlayFabClient& _playFab;
};

}  // namespace cloud
