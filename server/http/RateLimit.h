#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "server/Limits.h"
#include "server/http/WallClock.h"

namespace server {

// Lets each client act `burst` times in a row, and once more every `seconds` after that: a bucket of tokens that
// refills. Safe to use from many threads.
class RateLimit {
public:
    RateLimit(Rate rate, WallClock clock);

    // Uses up one go of the client's; false when it has none left.
    bool TryTake(const std::string& client);

private:
    using Time = std::chrono::system_clock::time_point;
    struct Bucket {
        double tokens = 0;
        Time filled;
    };

    double TokensAt(const Bucket& bucket, Time now) const;
    void ForgetFullBuckets(Time now);

    const Rate _rate;
    const WallClock _clock;
    std::mutex _mutex;
    std::unordered_map<std::string, Bucket> _buckets;
    size_t _clearAt;
};

}  // namespace server
