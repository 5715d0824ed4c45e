#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

namespace server {

// A connection's traffic as httplib reads and answers it, one request after another. Reading a request ends at its
// deadline. When the head of a request (its first line and headers) grows beyond the bounds, the stream answers 431
// itself, ends the reading, and lets nothing more out; the connection must then close.
class ConnectionStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr size_t kMaxHeadBytes = size_t{32} * 1024;
    static constexpr int kMaxHeaders = 100;

    ConnectionStream(socket_t socket, std::chrono::milliseconds writeTimeout);

    // The next request must have arrived whole by `deadline`.
    void BeginRequest(Clock::time_point deadline);
    // Waits for the first byte of another request; false when none comes in time or the client has gone.
    bool AwaitRequest(std::chrono::milliseconds idleTimeout);
    bool Refused() const { return _refused; }
    // Ends the answer, and reads what the client still sends for a while before the connection closes: closed
    // with unread bytes, it would reset, and the client might lose the answer.
    void Linger(std::chrono::milliseconds time);

    // Writes an answer with a JSON body straight to the socket, without waiting for room.
    static void Answer(socket_t socket, int status, const char* reason, const char* message);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

private:
    ssize_t Fill(Clock::time_point deadline);
    bool CountIntoHead(char byte);

    socket_t _socket;
    std::chrono::milliseconds _writeTimeout;
    Clock::time_point _deadline;
    std::array<char, 4096> _buffer{};
    size_t _start = 0;
    size_t _end = 0;
    bool _inHead = true;
    size_t _headBytes = 0;
    int _headLines = 0;
    uint32_t _lastFour = 0;  // the last bytes of the head, to see the empty line that ends it
    bool _refused = false;
};

}  // namespace server
