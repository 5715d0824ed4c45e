#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/Content.h"
#include "server/Limits.h"
#include "server/http/WallClock.h"

namespace server {

// How a backend is run.
struct BackendOptions {
    std::filesystem::path database;  // created when missing; ":memory:" keeps nothing
    Content content;
    std::string host = "127.0.0.1";
    int port = 0;               // 0 takes a free one
    std::string operatorToken;  // empty closes the operator's routes
    // The rules of a debug build: the experience it grants itself, league weeks of a day, and the league's test
    // commands. Never taken from what a client says of itself.
    bool debugMode = false;
    WallClock clock = std::chrono::system_clock::now;
    Limits limits;
    // When set, a database that takes no more writes, as on a full disk, is copied into memory, where the backend
    // goes on for the rest of its run; this is then called once, from the thread that met it, with the reason.
    // Unset, such writes fail, since an acknowledged write must be on the disk.
    std::function<void(const std::string& reason)> onUnwritable;
};

}  // namespace server
