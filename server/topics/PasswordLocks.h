#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/Limits.h"
#include "server/http/WallClock.h"

namespace server {

// Counts wrong passwords by account: so many in a row lock the account for a while, and a right one clears the
// count. Tries that are still being checked count as wrong until they end, so that a crowd of guesses sent at once
// gets no further than guesses sent one after another. Safe to use from many threads.
class PasswordLocks {
public:
    // One try at an account's password. Unless told otherwise, it counts as wrong.
    class Attempt {
    public:
        Attempt(PasswordLocks& locks, std::string account) : _locks(&locks), _account(std::move(account)) {}
        Attempt(Attempt&& other) noexcept
            : _locks(std::exchange(other._locks, nullptr)), _account(other._account), _matched(other._matched) {}
        Attempt& operator=(Attempt&&) = delete;
        ~Attempt();

        void Matched() { _matched = true; }

    private:
        PasswordLocks* _locks;
        std::string _account;
        bool _matched = false;
    };

    PasswordLocks(const Limits& limits, WallClock clock);

    // Nothing while the account is locked.
    std::optional<Attempt> TryAttempt(const std::string& account);

private:
    using Time = std::chrono::system_clock::time_point;
    struct Record {
        int wrong = 0;
        int checking = 0;
        Time lockedUntil;
    };

    void End(const std::string& account, bool matched);

    const int _wrongBeforeLock;
    const std::chrono::milliseconds _lockTime;
    const WallClock _clock;
    std::mutex _mutex;
    std::map<std::string, Record> _records;  // only of accounts with wrong passwords or tries under way
};

}  // namespace server
