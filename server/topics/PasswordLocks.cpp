/*
 * `TryAttempt` counts a try as under way, and the destructor of its `Attempt` settles it through
 * `End`, once, as a move empties the source.
 */
#include "server/topics/PasswordLocks.h"

namespace server {

PasswordLocks::Attempt::~Attempt() {
    if (_locks) _locks->End(_account, _matched);
}

PasswordLocks::PasswordLocks(const Limits& limits, WallClock clock)
    : _wrongBeforeLock(limits.wrongPasswords), _lockTime(Span(limits.lockMinutes * 60)), _clock(std::move(clock)) {}

std::optional<PasswordLocks::Attempt> PasswordLocks::TryAttempt(const std::string& account) {
    const Time now = _clock();
    const std::lock_guard lock(_mutex);
    Record& record = _records[account];
    if (record.lockedUntil > now) return std::nullopt;
    // With a limit of 5, 3 wrong tries and 2 under way already refuse another.
    if (record.wrong + record.checking >= _wrongBeforeLock) return std::nullopt;
    ++record.checking;
    return Attempt(*this, account);
}

void PasswordLocks::End(const std::string& account, bool matched) {
    const Time now = _clock();
    const std::lock_guard lock(_mutex);
    Record& record = _records[account];
    --record.checking;
    record.wrong = matched ? 0 : record.wrong + 1;
    if (record.wrong >= _wrongBeforeLock) {
        record.lockedUntil = now + _lockTime;
        // Without this reset, the count check in `TryAttempt` would still refuse after the lock
        // has run out.
        record.wrong = 0;
    }
    if (record.wrong == 0 && record.checking == 0 && record.lockedUntil <= now) _records.erase(account);
}

}  // namespace server
