// Starts the platform's online game services. A desktop has none to connect to, so their start cannot fail.
#pragma once

#include "core/Log.h"
#include "novel/Service.h"

class GamingService : public novel::Service {
    Q_OBJECT
public:
    static constexpr auto kEnvironment = "production";

    Task<> InitializeServiceAsync() override {
        Log::Info(Format("Game services initialized, environment: {0}", kEnvironment));
        return {};
    }
};
