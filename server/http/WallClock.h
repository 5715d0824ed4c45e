#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace server {

// The backend's source of the date. Called from many threads at once.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

std::string FormatHttpDate(std::chrono::system_clock::time_point time);
std::string FormatIsoDate(std::chrono::system_clock::time_point time);

}  // namespace server
