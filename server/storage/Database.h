#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

namespace server {

// Runs SQL. Statements are literals; values only ever travel as bound parameters.
class Sql {
public:
    explicit Sql(SQLite::Database& connection) : _connection(connection) {}

    // A statement to step through with executeStep().
    template <typename... Values>
    SQLite::Statement Query(const char* statement, const Values&... values) {
        SQLite::Statement query(_connection, statement);
        [[maybe_unused]] int index = 0;
        (query.bind(++index, values), ...);
        return query;
    }

    // Returns the number of rows changed.
    template <typename... Values>
    int Run(const char* statement, const Values&... values) {
        return Query(statement, values...).exec();
    }

    // The first column of the first row, when there is a row.
    template <typename... Values>
    std::optional<std::string> Text(const char* statement, const Values&... values) {
        auto query = Query(statement, values...);
        return query.executeStep() ? std::optional(query.getColumn(0).getString()) : std::nullopt;
    }

    template <typename... Values>
    std::optional<int64_t> Integer(const char* statement, const Values&... values) {
        auto query = Query(statement, values...);
        return query.executeStep() ? std::optional(query.getColumn(0).getInt64()) : std::nullopt;
    }

private:
    SQLite::Database& _connection;
};

// The backend's SQLite file, shared by all threads, one piece of work at a time. Work must not nest.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    // Each topic creates its own tables.
    void Define(const char* schema);

    template <typename Work>
    auto Read(Work work) {
        const std::lock_guard lock(_mutex);
        return work(_sql);
    }

    // One transaction: on the disk when this returns, and rolled back when the work throws.
    template <typename Work>
    auto Write(Work work) {
        const std::lock_guard lock(_mutex);
        SQLite::Transaction transaction(_connection);
        if constexpr (std::is_void_v<std::invoke_result_t<Work, Sql&>>) {
            work(_sql);
            transaction.commit();
        } else {
            auto result = work(_sql);
            transaction.commit();
            return result;
        }
    }

private:
    std::mutex _mutex;
    SQLite::Database _connection;
    Sql _sql{_connection};
};

}  // namespace server
