#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace server {

// The backend's source of the date. Called from many threads at once.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

// Milliseconds since the Unix epoch, as the services' records carry a time.
inline int64_t UnixMillis(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}
inline int64_t UnixMillis(const WallClock& clock) {
    return UnixMillis(clock());
}

std::string FormatHttpDate(std::chrono::system_clock::time_point time);
std::string FormatIsoDate(std::chrono::system_clock::time_point time);

}  // namespace server
