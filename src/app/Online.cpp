#include "app/Online.h"

#include "cloud/NetworkTransport.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Text.h"

namespace {

cloud::Settings SettingsOf(const GameOptions& options, const Content& content) {
    cloud::Settings settings = cloud::Settings::Load(content);
    if (!options.backend.isEmpty()) settings.PointAllAt(options.backend);
    return settings;
}

std::unique_ptr<server::Backend> StartBackend(const GameOptions& options, const Content& content, DataFolder& data) {
    const QString database = data.PathOf("backend.sqlite");
    server::BackendOptions backend{
        .database = database.toStdString(), .content = content, .allowDebugGrants = options.debugBuild};
    if (options.backendClock) backend.clock = options.backendClock;
    try {
        return std::make_unique<server::Backend>(backend);
    } catch (const server::DamagedDatabase&) {
        // The device's own saves fill a new one again.
        for (const QString& file : {database, QString(database + "-wal")}) {
            if (QFile::exists(file)) SetAside(file);
        }
        return std::make_unique<server::Backend>(backend);
    } catch (const server::UnwritableDatabase& error) {
        // The file stays as it is for a later start. Until then the backend begins empty, and the device's own saves
        // fill it, as they fill a new one after a damaged file.
        Log::Warning(Format("The backend keeps its data in memory for this run: {0}", error.what()));
        backend.database = ":memory:";
        return std::make_unique<server::Backend>(backend);
    }
}

}  // namespace

Online::Online(const GameOptions& options, const Content& content, DataFolder& data) {
    cloud::Settings settings = SettingsOf(options, content);
    if (settings.HasUnaddressedService()) {
        _backend = StartBackend(options, content, data);
        settings.PointUnaddressedAt(QUrl(QString::fromStdString(_backend->Url())));
    }
    if (!options.network) _network = std::make_unique<cloud::NetworkTransport>();
    _clients = std::make_unique<cloud::Clients>(options.network ? *options.network : *_network, settings, data,
                                                options.appLink);
}

QUrl RemoteBackendOf(const GameOptions& options) {
    return QUrl(SettingsOf(options, ContentOf(options)).addresses.playFab);
}
