#pragma once

#include <filesystem>
#include <string>

#include "core/Content.h"
#include "server/http/WallClock.h"

namespace server {

// How a backend is run.
struct BackendOptions {
    std::filesystem::path database;  // created when missing; ":memory:" keeps nothing
    Content content;
    std::string host = "127.0.0.1";
    int port = 0;               // 0 takes a free one
    std::string operatorToken;  // empty closes the operator's routes
    bool allowDebugGrants = false;
    WallClock clock = std::chrono::system_clock::now;
};

}  // namespace server
