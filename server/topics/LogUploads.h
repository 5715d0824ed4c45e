#pragma once

#include "server/Context.h"

namespace server {

// The debug logs that testers upload from the game's cheat menu ("uploadSlackLogs"). Each upload is kept under a name
// that the backend gives it; the client's file name is only a field. Only the newest uploads are kept, each of a
// bounded size, and the operator lists and reads them.
class LogUploads {
public:
    // The largest content, and how many uploads are kept.
    static constexpr size_t kMaxContentBytes = 1 << 20;
    static constexpr int kMaxKept = 20;

    explicit LogUploads(Context& context);

private:
    Json Upload(const Fields& data);
    Response List(const Request& request) const;
    Response Read(const Request& request) const;

    Database& _database;
    const WallClock& _clock;
};

}  // namespace server
