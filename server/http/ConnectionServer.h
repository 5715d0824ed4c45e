#pragma once

#include <httplib.h>

#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace server {

// httplib's server with a thread for each connection, so that open listeners never starve other calls, and with a
// stop that hangs up on idle connections instead of waiting for them.
class ConnectionServer : public httplib::Server {
public:
    ConnectionServer();
    ~ConnectionServer() override;

    // Returns the port, which is a free one when `port` is 0. Throws when the address cannot be bound.
    int Start(const std::string& host, int port);

    // Returns when no handler runs any more.
    void Stop();

private:
    bool process_and_close_socket(socket_t socket) override;
    bool Admit(socket_t socket);
    bool ServeNextRequest(socket_t socket);

    std::thread _acceptor;
    std::mutex _mutex;
    std::set<socket_t> _connections;
    bool _stopping = false;
};

}  // namespace server
