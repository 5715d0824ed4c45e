// Puts the term sources that are delivered with the content in front of the built-in ones, the last one foremost.
#pragma once

#include "novel/resources/ResourceLoader.h"
#include "services/foundation/ServiceWithRemoteConfig.h"

namespace device {
class Device;
}

struct UILocalizationConfiguration : RemoteConfiguration {
    static constexpr auto kName = "UILocalizationConfiguration";
    novel::LoaderConfiguration Loader{"LocalizationConfigs"};
    JSON_MEMBERS(RemoteVariableID, Loader)
};

class UILocalizationService : public ServiceWithRemoteConfig<UILocalizationConfiguration> {
    Q_OBJECT
public:
    UILocalizationService(UILocalizationConfiguration& configuration, RemoteValues remote, device::Device& device)
        : ServiceWithRemoteConfig(configuration, std::move(remote)), _device(device) {}

    Task<> InitializeServiceAsync() override;

private:
    device::Device& _device;
};
