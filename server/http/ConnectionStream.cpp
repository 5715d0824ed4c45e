/*
 * Feeds httplib the bytes of one connection through a small buffer, holding each request to a
 * deadline and each head to its bounds. Fill takes bytes off the socket, and read hands them on,
 * counting them until the empty line that ends the head. BeginRequest must come before each
 * request to set the deadline and restart the count; it leaves the buffer alone, which may already
 * hold the next request. A refusal is final: from then on reads fail and writes are swallowed.
 */
#include "server/http/ConnectionStream.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "server/http/ClientAddress.h"

namespace server {
namespace {

constexpr uint32_t kEmptyLine = 0x0d0a0d0a;  // "\r\n\r\n"

// Rounded up, since 0.4 ms cut to 0 would end the wait too early. A deadline that has passed gives
// 0, never a negative number, which poll would take as no limit at all.
std::chrono::milliseconds Until(ConnectionStream::Clock::time_point deadline) {
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(deadline - ConnectionStream::Clock::now()),
                    std::chrono::milliseconds(0));
}

// The events that came, or none when the time ran out. A signal does not cut the wait short.
short Poll(socket_t socket, short events, std::chrono::milliseconds timeout) {
    const auto until = ConnectionStream::Clock::now() + timeout;
    while (true) {
        pollfd waiting{.fd = socket, .events = events, .revents = 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(Until(until).count()));
        // These may include POLLHUP or POLLERR, which poll reports unasked, so callers that want
        // to write must test for POLLOUT.
        if (ready > 0) return waiting.revents;
        if (ready == 0 || errno != EINTR) return 0;
    }
}

}  // namespace

ConnectionStream::ConnectionStream(socket_t socket, std::chrono::milliseconds writeTimeout)
    : _socket(socket), _writeTimeout(writeTimeout) {}

void ConnectionStream::BeginRequest(Clock::time_point deadline) {
    _deadline = deadline;
    _inHead = true;
    _headBytes = 0;
    _headLines = 0;
    _lastFour = 0;
}

bool ConnectionStream::AwaitRequest(std::chrono::milliseconds idleTimeout) {
    // Bytes left in the buffer are a request that the client sent ahead; poll would not report
    // them.
    return _start < _end || Fill(Clock::now() + idleTimeout) > 0;
}

void ConnectionStream::Answer(socket_t socket, int status, const char* reason, const char* message) {
    // The message goes into the JSON as it stands, so it must hold no quote, backslash or control
    // character.
    const std::string body = R"({"code":)" + std::to_string(status) + R"(,"error":")" + message + "\"}";
    const std::string answer = "HTTP/1.1 " + std::to_string(status) + ' ' + reason +
                               "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\n\r\n" + body;
    // The result is dropped because the connection ends anyway. MSG_NOSIGNAL keeps a client that
    // has hung up from ending the process with SIGPIPE.
    [[maybe_unused]] const ssize_t sent = ::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void ConnectionStream::Linger(std::chrono::milliseconds time) {
    // A second bound beside the time, for a client that sends fast. Each Fill overwrites the one
    // before, so nothing is kept.
    constexpr size_t kMostBytes = size_t{1} << 20;
    ::shutdown(_socket, SHUT_WR);
    const auto until = Clock::now() + time;
    for (size_t drained = 0; drained < kMostBytes;) {
        const ssize_t received = Fill(until);
        if (received <= 0) return;
        drained += size_t(received);
    }
}

bool ConnectionStream::is_readable() const {
    return _start < _end || Poll(_socket, POLLIN, std::chrono::milliseconds(0)) != 0;
}

// Writable, and the client has not hung up: a hang-up reads as the end of the stream.
bool ConnectionStream::is_writable() const {
    if (_refused || (Poll(_socket, POLLOUT, _writeTimeout) & POLLOUT) == 0) return false;
    char byte = 0;
    // Peeking leaves a request that was sent ahead in place. EAGAIN only means that the client is
    // silent, as it usually is while it waits for its answer.
    const ssize_t peeked = ::recv(_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked > 0 || (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

ssize_t ConnectionStream::read(char* data, size_t size) {
    if (_refused) return -1;
    if (_start == _end) {
        const ssize_t received = Fill(_deadline);
        if (received <= 0) return received;
    }
    const size_t count = std::min(size, _end - _start);
    // Stops right after the byte that ends the head, so a body in the same buffer is not counted.
    for (size_t index = 0; index < count && _inHead; ++index) {
        if (CountIntoHead(_buffer[_start + index])) continue;
        _refused = true;
        Answer(_socket, 431, "Request Header Fields Too Large", "The request's headers are too many or too large.");
        return -1;
    }
    std::memcpy(data, &_buffer[_start], count);
    _start += count;
    return static_cast<ssize_t>(count);
}

// After a refusal, httplib's own answer to the cut-off head goes nowhere.
ssize_t ConnectionStream::write(const char* data, size_t size) {
    if (_refused) return static_cast<ssize_t>(size);
    if ((Poll(_socket, POLLOUT, _writeTimeout) & POLLOUT) == 0) return -1;
    return ::send(_socket, data, size, MSG_NOSIGNAL);
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    std::tie(ip, port) = EndpointOf(_socket, true);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    std::tie(ip, port) = EndpointOf(_socket, false);
}

// Gives the number of bytes received: 0 when the client has hung up, -1 on a failure or at the deadline.
ssize_t ConnectionStream::Fill(Clock::time_point deadline) {
    if (Poll(_socket, POLLIN, Until(deadline)) == 0) return -1;
    const ssize_t received = ::recv(_socket, _buffer.data(), _buffer.size(), 0);
    // Starts over at the front and loses what was unread, so read and AwaitRequest call this only
    // with an empty buffer; Linger wants nothing kept.
    _start = 0;
    // A failure's -1 must become 0 here, or the cast would make it a huge end.
    _end = static_cast<size_t>(std::max<ssize_t>(received, 0));
    return received;
}

// False when the byte makes the head too large.
bool ConnectionStream::CountIntoHead(char byte) {
    _lastFour = (_lastFour << 8) | static_cast<unsigned char>(byte);
    if (_lastFour == kEmptyLine) {
        _inHead = false;
        return true;
    }
    // The closing empty line has returned above and is not counted. A request line with 100
    // headers thus gives 101 and passes; one more header gives 102 and is refused.
    if (byte == '\n') ++_headLines;
    // The first line is the request's, and the rest are headers.
    return ++_headBytes <= kMaxHeadBytes && _headLines <= kMaxHeaders + 1;
}

}  // namespace server
