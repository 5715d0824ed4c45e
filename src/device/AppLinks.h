// The links of ours that open the game while it runs, as a phone hands them to the app in front.
//
// On a desktop a second start of the program with a link finds the game that runs on the same player's folder, hands
// the link to it and ends. Only the program's start listens for it (and the driver's, which plays the program), with
// a Listener beside the folder once it holds the folder's lock; any other game takes links through Activate alone.
#pragma once

#include <QObject>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace device {

class AppLinks : public QObject {
    Q_OBJECT
public:
    // Takes the links that later starts of the program hand over, for as long as it lives.
    class Listener {
    public:
        // Listens on behalf of the game that holds the folder at `dataDir`.
        Listener(AppLinks& links, const QString& dataDir);
        ~Listener();
        Q_DISABLE_COPY_MOVE(Listener)

    private:
        void Receive();
        void ReadLinks(QLocalSocket& socket);

        AppLinks& _links;
        std::unique_ptr<QLocalServer> _server;
    };

    // Whether a game running on `dataDir` has taken the link.
    static bool HandToRunningGame(const QString& dataDir, const QString& link);

    void Activate(const QString& link);

signals:
    void OnDeepLinkActivated(const QString& link);
};

}  // namespace device
