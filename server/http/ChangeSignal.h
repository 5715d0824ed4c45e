#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace server {

// Wakes the open event streams, each of which then looks whether the change concerns it.
class ChangeSignal {
public:
    void Raise() {
        {
            const std::lock_guard lock(_mutex);
            ++_count;
        }
        _raised.notify_all();
    }

    // Waits until the count of changes differs from `seen`, or for the time-out, and returns the count.
    uint64_t Wait(uint64_t seen, std::chrono::milliseconds timeout) {
        std::unique_lock lock(_mutex);
        _raised.wait_for(lock, timeout, [&] { return _count != seen; });
        return _count;
    }

private:
    std::mutex _mutex;
    std::condition_variable _raised;
    uint64_t _count = 1;  // so that a new stream, which has seen 0, does not wait
};

}  // namespace server
