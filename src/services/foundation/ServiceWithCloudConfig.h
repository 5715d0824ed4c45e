// The base of a service whose built-in configuration a delivered asset of the same name may replace as a whole.
// T is any configuration asset (novel/Configuration.h).
#pragma once

#include "services/foundation/CloudConfigHolderService.h"

template <novel::ConfigurationAsset T>
class ServiceWithCloudConfig : public novel::Service {
public:
    ServiceWithCloudConfig(T& configuration, CloudConfigHolderService& delivery)
        : _configuration(configuration), _delivery(delivery) {}

    const T& Configuration() const { return _configuration; }

    // An override awaits this first.
    Task<> InitializeServiceAsync() override {
        if (auto delivered = co_await _delivery.GetConfiguration<T>()) {
            _configuration = std::move(*delivered);
            Log::Info(Format("Configuration of type {0} loaded from CDN!", T::kName));
        } else {
            Log::Info(Format("Failed to load configuration of type {0}!", T::kName));
        }
    }

protected:
    T& _configuration;

private:
    CloudConfigHolderService& _delivery;
};
