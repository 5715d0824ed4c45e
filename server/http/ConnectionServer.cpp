#include "server/http/ConnectionServer.h"

#include <future>
#include <list>

#include "server/http/ClientAddress.h"
#include "server/http/ConnectionStream.h"

namespace server {
namespace {

constexpr size_t kMaxConnections = 768;  // well inside the 1024 descriptors that a process may open by default
constexpr std::chrono::seconds kWriteTimeout{10};
constexpr std::chrono::seconds kLingerTime{1};

class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        _running.remove_if(
            [](const auto& one) { return one.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        _running.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { _running.clear(); }

private:
    std::list<std::future<void>> _running;
};

// Answers are small and go over loopback: compressing or slicing them would only cost time.
void AskForPlainAnswer(httplib::Request& request) {
    request.headers.erase("Accept-Encoding");
    request.ranges.clear();
}

}  // namespace

ConnectionServer::ConnectionServer(const Limits& limits)
    : _requestTimeout(Span(limits.requestSeconds)),
      _idleTimeout(Span(limits.keepAliveSeconds)),
      _connectionsPerClient(limits.connectionsPerAddress) {
    new_task_queue = [] { return new ThreadPerConnection; };
    set_tcp_nodelay(true);
    // These only word the answers' Keep-Alive header; Serve below keeps to them.
    set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(_idleTimeout).count());
    set_keep_alive_max_count(INT32_MAX);
    // The default, SO_REUSEPORT, would let a second backend share the port unnoticed.
    set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

ConnectionServer::~ConnectionServer() {
    Stop();
}

int ConnectionServer::Start(const std::string& host, int port) {
    int bound = port;
    if (port == 0) {
        bound = bind_to_any_port(host);
    } else if (!bind_to_port(host, port)) {
        bound = -1;
    }
    if (bound < 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));

    ::listen(svr_sock_, SOMAXCONN);  // the library's backlog of 5 drops clients that connect together
    _acceptor = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();  // stop() does nothing before this
    return bound;
}

void ConnectionServer::Stop() {
    if (!_acceptor.joinable()) return;
    stop();
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        for (const auto& [socket, client] : _connections) ::shutdown(socket, SHUT_RDWR);
    }
    _acceptor.join();
}

bool ConnectionServer::process_and_close_socket(socket_t socket) {
    const auto connected = std::chrono::steady_clock::now();
    const std::string client = ClientOf(EndpointOf(socket, true).first);
    if (!Admit(socket, client)) {
        ConnectionStream::Answer(socket, 503, "Service Unavailable", "Too many connections; try again later.");
        ::close(socket);
        return true;
    }
    Serve(socket, connected);
    Leave(socket, client);
    return true;
}

bool ConnectionServer::Admit(socket_t socket, const std::string& client) {
    const std::lock_guard lock(_mutex);
    if (_stopping || _connections.size() >= kMaxConnections) return false;
    const auto held = _connectionsOfClient.find(client);
    if (held != _connectionsOfClient.end() && held->second >= _connectionsPerClient) return false;
    ++_connectionsOfClient[client];
    _connections.emplace(socket, client);
    return true;
}

// The first request counts from the connection, so that a client that sends nothing is soon gone.
void ConnectionServer::Serve(socket_t socket, std::chrono::steady_clock::time_point connected) {
    ConnectionStream stream(socket, kWriteTimeout);
    stream.BeginRequest(connected + _requestTimeout);
    while (true) {
        bool closed = false;
        const bool served = process_request(stream, /*close_connection=*/false, closed, AskForPlainAnswer);
        if (stream.Refused()) return stream.Linger(kLingerTime);
        if (!served || closed || !stream.AwaitRequest(_idleTimeout)) return;
        stream.BeginRequest(std::chrono::steady_clock::now() + _requestTimeout);
    }
}

// Closed under the lock, so that Stop cannot hang up on a descriptor that is already someone else's.
void ConnectionServer::Leave(socket_t socket, const std::string& client) {
    const std::lock_guard lock(_mutex);
    _connections.erase(socket);
    if (--_connectionsOfClient[client] == 0) _connectionsOfClient.erase(client);
    ::close(socket);
}

}  // namespace server
