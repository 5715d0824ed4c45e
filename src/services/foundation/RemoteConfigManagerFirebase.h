// Fetches the remote configuration once a run, from its construction on and for as long as it takes.
#pragma once

#include <QMap>

#include "services/foundation/IRemoteConfigManager.h"

class FirebaseDependencies;
namespace cloud {
class RemoteConfigClient;
}
namespace device {
class Device;
}

class RemoteConfigManagerFirebase : public IRemoteConfigManager {
    Q_OBJECT
public:
    RemoteConfigManagerFirebase(cloud::RemoteConfigClient& client, FirebaseDependencies& dependencies,
                                device::Device& device);

    bool IsInitialized() const override { return _initialized; }
    QString GetValue(const QString& key, const QString& defaultValue = {}) const override;

private:
    Task<> UpdateAsync();
    QString InstanceId() const;

    cloud::RemoteConfigClient& _client;
    FirebaseDependencies& _dependencies;
    device::Device& _device;
    QMap<QString, QString> _values;
    bool _initialized = false;
};
