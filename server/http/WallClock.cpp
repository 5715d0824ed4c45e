/*
 * Writes a point in time as UTC text, to the whole second, in HTTP's date form or as an ISO 8601
 * date.
 */
#include "server/http/WallClock.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace server {
namespace {

std::string FormatUtc(std::chrono::system_clock::time_point time, const char* format) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::ostringstream text;
    // The day and month names must be English whatever the global locale is.
    text.imbue(std::locale::classic());
    text << std::put_time(&parts, format);
    return text.str();
}

}  // namespace

std::string FormatHttpDate(std::chrono::system_clock::time_point time) {
    return FormatUtc(time, "%a, %d %b %Y %H:%M:%S GMT");
}

std::string FormatIsoDate(std::chrono::system_clock::time_point time) {
    return FormatUtc(time, "%Y-%m-%dT%H:%M:%SZ");
}

}  // namespace server
