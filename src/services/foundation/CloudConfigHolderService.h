// Loads the configuration assets that are delivered with the content, in place of the built-in ones.
// It is initialised before every other service of the game.
#pragma once

#include "novel/resources/ResourceLoader.h"
#include "services/foundation/ServiceWithRemoteConfig.h"

struct CloudConfigHolderConfiguration : RemoteConfiguration {
    static constexpr auto kName = "CloudConfigHolderConfiguration";
    novel::LoaderConfiguration Loader{"Configurations"};
    JSON_MEMBERS(RemoteVariableID, Loader)
};

class CloudConfigHolderService : public ServiceWithRemoteConfig<CloudConfigHolderConfiguration> {
    Q_OBJECT
public:
    CloudConfigHolderService(CloudConfigHolderConfiguration& configuration, RemoteValues remote, novel::Engine& engine)
        : ServiceWithRemoteConfig(configuration, std::move(remote)), _engine(engine) {}

    Task<> InitializeServiceAsync() override;

    // The asset named after T. Nothing when it is missing, unreadable or of another kind; the last two are logged.
    template <novel::ConfigurationAsset T>
    Task<std::optional<T>> GetConfiguration() {
        const auto bytes = co_await _loader->LoadDataAsync(T::kName, "json");
        if (!bytes) co_return std::nullopt;
        try {
            const auto document = detail::ParseSharedJson(*bytes, T::kName);
            const JsonIn in(*document, T::kName, &*bytes);
            T configuration;
            configuration.VisitMembers([&](std::string_view members, const auto&...) { CheckKind(in, members); });
            ReadJson(in, configuration);
            co_return configuration;
        } catch (const JsonError& error) {
            Log::Error(error.Message());
            co_return std::nullopt;
        }
    }

private:
    Task<> UpdateCoreConfigurationsAsync();
    static void CheckKind(const JsonIn& asset, std::string_view members);

    novel::Engine& _engine;
    std::optional<novel::ResourceLoader> _loader;
};
