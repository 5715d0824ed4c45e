#include "device/AppLinks.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include "core/Log.h"

namespace device {

namespace {

constexpr int kHandOverMilliseconds = 2000;
// A link is one line; anything longer than a browser would take is no link of ours.
constexpr qint64 kLongestLink = 64 * 1024;

// One name for each player's folder, however the folder was written on the command line.
QString ChannelOf(const QString& dataDir) {
    const QDir folder(dataDir);
    const QString path = folder.exists() ? folder.canonicalPath() : folder.absolutePath();
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
    return "vantorel-links-" + QString::fromLatin1(digest.toHex().left(24));
}

}  // namespace

AppLinks::Listener::Listener(AppLinks& links, const QString& dataDir)
    : _links(links), _server(std::make_unique<QLocalServer>()) {
    const QString channel = ChannelOf(dataDir);
    // The folder's lock says that no other game listens here: what is left is from one that ended abruptly.
    QLocalServer::removeServer(channel);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(channel)) {
        Log::Warning("Links opened elsewhere cannot reach this game: " + _server->errorString());
        return;
    }
    QObject::connect(_server.get(), &QLocalServer::newConnection, _server.get(), [this] { Receive(); });
}

AppLinks::Listener::~Listener() = default;

bool AppLinks::HandToRunningGame(const QString& dataDir, const QString& link) {
    QLocalSocket socket;
    socket.connectToServer(ChannelOf(dataDir));
    if (!socket.waitForConnected(kHandOverMilliseconds)) return false;
    socket.write(link.toUtf8() + '\n');
    return socket.waitForBytesWritten(kHandOverMilliseconds);
}

void AppLinks::Activate(const QString& link) {
    Log::Info("Opened by a link: " + link);
    emit OnDeepLinkActivated(link);
}

// A link may already wait when the connection is taken, and the last may come with its end.
void AppLinks::Listener::Receive() {
    while (QLocalSocket* socket = _server->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::readyRead, _server.get(), [this, socket] { ReadLinks(*socket); });
        QObject::connect(socket, &QLocalSocket::disconnected, _server.get(), [this, socket] {
            ReadLinks(*socket);
            socket->deleteLater();
        });
        ReadLinks(*socket);
    }
}

void AppLinks::Listener::ReadLinks(QLocalSocket& socket) {
    while (socket.canReadLine()) {
        const QString link = QString::fromUtf8(socket.readLine()).trimmed();
        if (!link.isEmpty()) _links.Activate(link);
    }
    if (socket.bytesAvailable() > kLongestLink) socket.abort();
}

}  // namespace device
