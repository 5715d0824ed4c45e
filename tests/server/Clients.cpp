/*
 * Speaks HTTP over a plain blocking socket, so that tests control the exact bytes sent and see
 * what comes back. Arriving bytes collect in one buffer, from which ReadAnswer cuts single answers
 * and ReadToEnd takes everything until the backend hangs up. Post does one whole exchange and uses
 * the connection up.
 */
#include "Clients.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/Error.h"

Connection::Connection(int port, const char* from) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    sockaddr_in backend{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, from, &local.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &backend.sin_addr);
    // A read that gets nothing for 20 seconds fails instead of hanging the test.
    const timeval guard{.tv_sec = 20, .tv_usec = 0};
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    // Binding first makes the backend see the caller at the given address; local port 0 lets the
    // system choose.
    if (::bind(_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(_socket, reinterpret_cast<const sockaddr*>(&backend), sizeof backend) != 0) {
        throw Error(QString("cannot connect from ") + from);
    }
}

Connection::~Connection() {
    ::close(_socket);
}

// A backend that has hung up makes the rest go nowhere, which is no failure here.
void Connection::Send(const std::string& bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
        // test process.
        const ssize_t part = ::send(_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (part <= 0) return;
        sent += size_t(part);
    }
}

std::string Connection::ReadAnswer() {
    size_t headEnd = std::string::npos;
    while ((headEnd = _received.find("\r\n\r\n")) == std::string::npos) {
        if (!Receive()) return std::exchange(_received, {});
    }
    const size_t length = _received.find("Content-Length: ");
    // A length found past the head belongs to the body and is ignored, as is a missing one, since
    // npos is never below headEnd. The 16 skips "Content-Length: ".
    const size_t size = length < headEnd ? std::stoul(_received.substr(length + 16)) : 0;
    while (_received.size() < headEnd + 4 + size && Receive()) {
    }
    std::string answer = _received.substr(0, headEnd + 4 + size);
    // Bytes beyond this answer stay for the next call.
    _received.erase(0, answer.size());
    return answer;
}

std::string Connection::ReadToEnd() {
    while (Receive()) {
    }
    return std::exchange(_received, {});
}

std::pair<int, std::string> Connection::Post(const std::string& path, const std::string& body) {
    // "Connection: close" has the backend hang up after answering, which is what ends ReadToEnd.
    Send("POST " + path + " HTTP/1.1\r\nHost: backend\r\nConnection: close\r\nContent-Type: application/json\r\n" +
         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    const std::string answer = ReadToEnd();
    const size_t headEnd = answer.find("\r\n\r\n");
    return {StatusOf(answer), headEnd == std::string::npos ? std::string() : answer.substr(headEnd + 4)};
}

bool Connection::Receive() {
    char bytes[16384];
    const ssize_t received = ::recv(_socket, bytes, sizeof bytes, 0);
    if (received > 0) _received.append(bytes, size_t(received));
    // A timeout also gives a negative result, but with another errno, so it does not count as a
    // hang-up.
    _hungUp = received == 0 || (received < 0 && errno == ECONNRESET);
    return received > 0;
}

int StatusOf(const std::string& answer) {
    // The number starts after the nine characters of "HTTP/1.1 "; an empty or foreign answer gives
    // 0.
    return answer.starts_with("HTTP/1.1 ") ? std::atoi(answer.c_str() + 9) : 0;
}
