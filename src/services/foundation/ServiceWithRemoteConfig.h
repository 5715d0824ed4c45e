// The base of a service whose built-in configuration a value of the remote configuration may replace as a whole.
//
//     struct ShopConfiguration : RemoteConfiguration {
//         static constexpr auto kName = "ShopConfiguration";
//         int price = 10;
//         JSON_MEMBERS(RemoteVariableID, price)
//     };
//     ShopService::ShopService(ShopConfiguration& configuration, RemoteValues remote)
//         : ServiceWithRemoteConfig(configuration, std::move(remote)) {}
#pragma once

#include "novel/Engine.h"
#include "services/foundation/IRemoteConfigManager.h"

// The remote configuration, found when the service starts: it is made before the engine starts, and so comes in the
// start-up order wherever its first user puts it, which for the delivered configurations would be before them.
using RemoteValues = novel::Later<const IRemoteConfigManager>;

struct RemoteConfiguration {
    // The remote key. When the built-in asset gives none, it is the configuration's name.
    QString RemoteVariableID;
};

template <std::derived_from<RemoteConfiguration> T>
class ServiceWithRemoteConfig : public novel::Service {
public:
    ServiceWithRemoteConfig(T& configuration, RemoteValues remote)
        : _configuration(configuration), _remote(std::move(remote)) {}

    const T& Configuration() const { return _configuration; }

    // An override calls this first; it finishes inside the call.
    Task<> InitializeServiceAsync() override {
        const QString key = _configuration.RemoteVariableID.isEmpty() ? T::kName : _configuration.RemoteVariableID;
        if (auto remote = _remote->GetConfig<T>(key)) _configuration = std::move(*remote);
        return {};
    }

protected:
    T& _configuration;

private:
    RemoteValues _remote;
};
