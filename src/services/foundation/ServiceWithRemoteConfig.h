// The base of a service whose built-in configuration a value of the remote configuration may replace as a whole.
//
//     struct ShopConfiguration : RemoteConfiguration {
//         static constexpr auto kName = "ShopConfiguration";
//         int price = 10;
//         JSON_MEMBERS(RemoteVariableID, price)
//     };
//     ShopService::ShopService(ShopConfiguration& configuration) : ServiceWithRemoteConfig(configuration) {}
#pragma once

#include "novel/Engine.h"
#include "services/foundation/IRemoteConfigManager.h"

struct RemoteConfiguration {
    // The remote key. When the built-in asset gives none, it is the configuration's name.
    QString RemoteVariableID;
};

template <std::derived_from<RemoteConfiguration> T>
class ServiceWithRemoteConfig : public novel::Service {
public:
    explicit ServiceWithRemoteConfig(T& configuration) : _configuration(configuration) {}

    const T& Configuration() const { return _configuration; }

    // An override calls this first; it finishes inside the call.
    Task<> InitializeServiceAsync() override {
        const QString key = _configuration.RemoteVariableID.isEmpty() ? T::kName : _configuration.RemoteVariableID;
        if (auto remote = novel::Get<IRemoteConfigManager>().GetConfig<T>(key)) _configuration = std::move(*remote);
        return {};
    }

protected:
    T& _configuration;
};
