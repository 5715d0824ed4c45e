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

// Said on the main thread, where a failed write of the player's folder is noticed.
void KeepInMemory(DataFolder& data, const std::string& reason) {
    QMetaObject::invokeMethod(
        &data,
        [&data, reason = QString::fromStdString(reason)] {
            Log::Warning(Format("The backend keeps its data in memory for this run: {0}", reason));
            emit data.OnWriteFailed(reason);
        },
        Qt::QueuedConnection);
}

std::unique_ptr<server::Backend> StartOnFile(const server::BackendOptions& backend, const QString& database) {
    try {
        return std::make_unique<server::Backend>(backend);
    } catch (const server::DamagedDatabase&) {
        // The device's own saves fill a new one again.
        for (const QString& file : {database, QString(database + "-wal")}) {
            if (QFileInfo::exists(file) || QFileInfo(file).isSymLink()) SetAside(file);
        }
        return std::make_unique<server::Backend>(backend);
    }
}

// An unwritable file, or a damaged one that cannot be set aside, stays as it is for a later start. Until then the
// backend begins empty, and the device's own saves fill it, as they fill a new one after a damaged file. A disk that
// fills up during the run has the backend go on in memory the same way.
std::unique_ptr<server::Backend> StartBackend(const GameOptions& options, const Content& content, DataFolder& data) {
    const QString database = data.PathOf("backend.sqlite");
    server::BackendOptions backend{.database = database.toStdString(),
                                   .content = content,
                                   .operatorToken = options.operatorToken,
                                   .debugMode = options.debugBuild,
                                   .onUnwritable = [&data](const std::string& reason) { KeepInMemory(data, reason); }};
    if (options.backendClock) backend.clock = options.backendClock;
    try {
        return StartOnFile(backend, database);
    } catch (const server::UnusableDatabase& error) {
        KeepInMemory(data, error.what());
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
