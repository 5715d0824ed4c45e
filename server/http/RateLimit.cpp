#include "server/http/RateLimit.h"

#include <algorithm>

namespace server {
namespace {

// Beyond this many clients, those whose bucket is full again are forgotten, so that a crowd of addresses cannot
// make the map grow without end.
constexpr size_t kFirstClear = 10'000;

}  // namespace

RateLimit::RateLimit(Rate rate, WallClock clock) : _rate(rate), _clock(std::move(clock)), _clearAt(kFirstClear) {}

bool RateLimit::TryTake(const std::string& client) {
    const Time now = _clock();
    const std::lock_guard lock(_mutex);
    if (_buckets.size() >= _clearAt) ForgetFullBuckets(now);
    const auto [found, isNew] = _buckets.try_emplace(client, Bucket{.tokens = double(_rate.burst), .filled = now});
    Bucket& bucket = found->second;
    bucket.tokens = TokensAt(bucket, now);
    bucket.filled = now;
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
}

// A clock that goes back refills nothing.
double RateLimit::TokensAt(const Bucket& bucket, Time now) const {
    const double seconds = std::max(0.0, std::chrono::duration<double>(now - bucket.filled).count());
    const double refilled = _rate.seconds > 0 ? seconds / _rate.seconds : double(_rate.burst);
    return std::min(double(_rate.burst), bucket.tokens + refilled);
}

// The next clear waits until the map has doubled, so that clearing takes a small share of the calls' time.
void RateLimit::ForgetFullBuckets(Time now) {
    std::erase_if(_buckets, [&](const auto& entry) { return TokensAt(entry.second, now) >= _rate.burst; });
    _clearAt = std::max(kFirstClear, 2 * _buckets.size());
}

}  // namespace server
