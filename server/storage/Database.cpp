#include "server/storage/Database.h"

#include <sqlite3.h>

namespace server {
namespace {

constexpr int kBusyTimeoutMilliseconds = 5000;

}  // namespace

Database::Database(const std::filesystem::path& file)
    : _connection(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMilliseconds) {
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

}  // namespace server
