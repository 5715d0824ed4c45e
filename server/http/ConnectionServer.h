#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "server/Limits.h"

namespace server {

// httplib's server with a thread for each connection, so that open listeners never starve other calls, and with a
// stop that hangs up on idle connections instead of waiting for them.
//
// A connection that does not deliver a whole request in time is closed, as is one that stays idle too long between
// requests, and each client address holds at most its share of the connections; those beyond it hear 503 at once.
class ConnectionServer : public httplib::Server {
public:
    explicit ConnectionServer(const Limits& limits);
    ~ConnectionServer() override;

    // Returns the port, which is a free one when `port` is 0. Throws when the address cannot be bound.
    int Start(const std::string& host, int port);

    // Returns when no handler runs any more.
    void Stop();

private:
    bool process_and_close_socket(socket_t socket) override;
    bool Admit(socket_t socket, const std::string& client);
    void Serve(socket_t socket, std::chrono::steady_clock::time_point connected);
    void Leave(socket_t socket, const std::string& client);

    const std::chrono::milliseconds _requestTimeout;
    const std::chrono::milliseconds _idleTimeout;
    const int _connectionsPerClient;
    std::thread _acceptor;
    std::mutex _mutex;
    std::map<socket_t, std::string> _connections;  // the client of each
    std::map<std::string, int> _connectionsOfClient;
    bool _stopping = false;
};

}  // namespace server
