#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace server {

// The backend's source of the date. Called from many threads at once.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

// Milliseconds since the Unix epoch, as the services' records carry a time.
inline int64_t UnixMillis(const WallClock& clock) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock().time_since_epoch()).count();
}

std::string FormatHttpDate(std::chrono::system_clock::time_point time);
std::string FormatIsoDate(std::chrono::system_clock::time_point time);

}  // namespace server
