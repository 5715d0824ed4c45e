// The links of ours that open the game while it runs, as a phone hands them to the app in front.
//
// On a desktop a second start of the program with a link finds the game that runs on the same player's folder, hands
// the link to it and ends: the game listens for it beside the folder, from the moment it holds the folder's lock.
#pragma once

#include <QObject>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace device {

class AppLinks : public QObject {
    Q_OBJECT
public:
    // Listens on behalf of the game that holds the folder at `dataDir`.
    explicit AppLinks(const QString& dataDir);
    ~AppLinks() override;

    // Whether a game running on `dataDir` has taken the link.
    static bool HandToRunningGame(const QString& dataDir, const QString& link);

    void Activate(const QString& link);

signals:
    void OnDeepLinkActivated(const QString& link);

private:
    void Receive();
    void ReadLinks(QLocalSocket& socket);

    std::unique_ptr<QLocalServer> _server;
};

}  // namespace device
