#include "server/storage/Database.h"

namespace server {
namespace {

constexpr int kBusyTimeoutMilliseconds = 5000;

}  // namespace

Database::Database(const std::filesystem::path& file)
    : _connection(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMilliseconds) {
    _connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

void Database::Define(const char* schema) {
    Write([&](Sql&) { _connection.exec(schema); });
}

}  // namespace server
