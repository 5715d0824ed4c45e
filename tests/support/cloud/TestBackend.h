// The real backend on a loopback port, and devices that talk to it through the real clients.
#pragma once

#include "cloud/Clients.h"
#include "cloud/NetworkTransport.h"
#include "network/WatchedTransport.h"
#include "server/Backend.h"
#include "support/Testing.h"

class TestBackend {
public:
    static constexpr const char* kOperatorToken = "operator-secret";

    // Runs on the game's own content, with a database in a scratch folder.
    TestBackend();

    // Stops the backend and starts it again on the same port and database, with `options` as they are now.
    void Restart();
    // Stands in for a file of the content from the next restart on.
    void ReplaceContent(const QString& file, const QByteArray& bytes) { _folder.Write("content/" + file, bytes); }
    // All bytes of the database's files.
    QByteArray StoredBytes() const { return _folder.Read("backend.sqlite") + _folder.Read("backend.sqlite-wal"); }

    QUrl Url() const { return QUrl(QString::fromStdString(_backend->Url())); }
    cloud::Settings Settings() const;
    // Calls "/operator/<route>": a POST of the JSON text, or a GET without one. Needs a stepped clock.
    Json Operate(const QString& route, const QByteArray& body = {}) const;

    server::BackendOptions options;

private:
    ScratchFolder _folder;
    std::optional<server::Backend> _backend;
};

struct CloudDevice {
    explicit CloudDevice(const TestBackend& backend) : clients(watched, backend.Settings(), data) {}

    ScratchFolder scratch;
    DataFolder data{scratch.Path()};
    cloud::NetworkTransport network;
    WatchedTransport watched{network};
    cloud::Clients clients;
};

// Waits for what comes over an open stream, which a stepped clock cannot know to wait for. Time stands still meanwhile.
bool AwaitStream(const std::function<bool()>& condition);
