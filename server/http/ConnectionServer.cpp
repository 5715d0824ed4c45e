#include "server/http/ConnectionServer.h"

#include <poll.h>

#include <future>
#include <list>

namespace server {
namespace {

constexpr size_t kMaxConnections = 768;  // httplib waits with select(), which ends at descriptor 1023
constexpr int kIdleMilliseconds = 180'000;
constexpr time_t kTransferSeconds = 10;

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

ConnectionServer::ConnectionServer() {
    new_task_queue = [] { return new ThreadPerConnection; };
    set_tcp_nodelay(true);
    set_keep_alive_timeout(kIdleMilliseconds / 1000);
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
        for (const socket_t socket : _connections) ::shutdown(socket, SHUT_RDWR);
    }
    _acceptor.join();
}

bool ConnectionServer::process_and_close_socket(socket_t socket) {
    if (Admit(socket)) {
        while (ServeNextRequest(socket)) {
        }
    }
    const std::lock_guard lock(_mutex);
    _connections.erase(socket);
    ::close(socket);
    return true;
}

bool ConnectionServer::Admit(socket_t socket) {
    const std::lock_guard lock(_mutex);
    if (_stopping || _connections.size() >= kMaxConnections) return false;
    _connections.insert(socket);
    return true;
}

bool ConnectionServer::ServeNextRequest(socket_t socket) {
    pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
    if (::poll(&waiting, 1, kIdleMilliseconds) <= 0) return false;

    bool closed = false;
    const auto serve = [&](httplib::Stream& stream) {
        return process_request(stream, /*close_connection=*/false, closed, AskForPlainAnswer);
    };
    return httplib::detail::process_client_socket(socket, kTransferSeconds, 0, kTransferSeconds, 0, serve) && !closed;
}

}  // namespace server
