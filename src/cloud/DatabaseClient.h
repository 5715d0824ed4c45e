#pragma once

#include <functional>

#include "cloud/Result.h"
#include "cloud/Settings.h"
#include "cloud/Transport.h"
#include "core/Json.h"

namespace cloud {

// The realtime database, one node at a time. A path reads like "LIKES_STORY/storyId_2/like".
class DatabaseClient : public QObject {
    Q_OBJECT
public:
    DatabaseClient(Transport& transport, const Settings& settings) : _transport(transport), _settings(settings) {}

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
};

}  // namespace cloud
