/*
 * Lists the JSON files under the configured path and puts each in front of the existing term
 * sources.
 */
#include "services/foundation/UILocalizationService.h"

#include "core/Background.h"
#include "device/Device.h"

Task<> UILocalizationService::InitializeServiceAsync() {
    // Has to come first, since a remote value may replace the path prefix read below.
    co_await ServiceWithRemoteConfig::InitializeServiceAsync();
    const novel::ResourceLoader loader(_device.content, Configuration().Loader.PathPrefix);
    for (const QString& name : loader.List({"json"})) {
        const QString file = loader.Locate(name, {"json"});
        try {
            _device.terms.PrependSource(co_await RunInBackground([file] { return device::ReadTermSource(file); }));
        } catch (const std::exception& error) {
            // One unreadable file is passed over and the rest still load.
            Log::Warning(Format("Skipped what is no term source: {0}", error));
        }
    }
}
