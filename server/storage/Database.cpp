#include "server/storage/Database.h"

#include <SQLiteCpp/Backup.h>
#include <sqlite3.h>

namespace server {
namespace {

constexpr int kBusyTimeoutMilliseconds = 5000;

}  // namespace

bool IsUnwritable(int sqliteCode) {
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_READONLY;
}

Database::Database(const std::filesystem::path& file, OnUnwritable onUnwritable)
    : _connection(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMilliseconds),
      _onUnwritable(std::move(onUnwritable)),
      _inMemory(file == ":memory:") {
    // It holds saves and password hashes. SQLite gives its side files the same permissions.
    using std::filesystem::perms;
    std::error_code ignored;  // some file systems have no permissions
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write, ignored);
    _connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    if (_sql.Text("PRAGMA quick_check(1)") != "ok") throw SQLite::Exception("the file is damaged", SQLITE_CORRUPT);
}

void Database::Define(const char* schema) {
    Write([&](Sql&) { _connection.exec(schema); });
}

bool Database::MayMoveToMemory(const SQLite::Exception& error) const {
    return _onUnwritable && !_inMemory && IsUnwritable(error.getErrorCode());
}

// What the file holds is still readable: a refused transaction leaves no trace in it.
void Database::MoveToMemory(const std::string& reason) {
    SQLite::Database memory(":memory:", SQLite::OPEN_READWRITE);
    SQLite::Backup(memory, _connection).executeStep();
    _connection = std::move(memory);
    _inMemory = true;
    _onUnwritable(reason);
}

}  // namespace server
