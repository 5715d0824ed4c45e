/*
 * Offers a single coroutine that asks for the configuration anew at each call and stores none of
 * it.
 */
#pragma once

#include <QMap>

#include "cloud/Result.h"
#include "cloud/Settings.h"
#include "cloud/Transport.h"

namespace cloud {

using RemoteValues = QMap<QString, QString>;

// Fetches the remote configuration, always from the server.
class RemoteConfigClient : public QObject {
    Q_OBJECT
public:
    RemoteConfigClient(Transport& transport, const Settings& settings) : _transport(transport), _settings(settings) {}

    Task<Result<RemoteValues>> Fetch(QString appInstanceId, QString languageCode);

private:
    // Held by reference, so transport and settings must outlive the client.
    Transport& _transport;
    const Settings& _settings;
};

}  // namespace cloud
