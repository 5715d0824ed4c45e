#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/BackendOptions.h"
#include "server/http/ChangeSignal.h"
#include "server/http/Protocol.h"

namespace server {

// Serves protocols over HTTP from its own threads, from construction to destruction. A request goes to the first
// protocol that claims it, or else to the last. Every answer carries a Date header.
class HttpServer {
public:
    static constexpr size_t kMaxBodyBytes = size_t{4} * 1024 * 1024;

    // Listens on the options' host and port, where port 0 takes a free one, and keeps to their limits. Throws when
    // the address cannot be bound.
    HttpServer(const BackendOptions& options, std::vector<const Protocol*> protocols, ChangeSignal& changes);
    ~HttpServer();

    int Port() const { return _port; }

private:
    class Dispatcher;
    std::unique_ptr<Dispatcher> _dispatcher;
    int _port;
};

}  // namespace server
