#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <functional>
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
    using OnUnwritable = std::function<void(const std::string& reason)>;

    // With `onUnwritable`, a write that the file refuses for want of room or by an I/O error is not an error: the
    // data are copied into memory, `onUnwritable` is told, and every piece of work from then on runs there.
    explicit Database(const std::filesystem::path& file, OnUnwritable onUnwritable = {});

    // Each topic creates its own tables.
    void Define(const char* schema);

    template <typename Work>
    auto Read(Work work) {
        const std::lock_guard lock(_mutex);
        return work(_sql);
    }

    // One transaction: on the disk (or in memory, see above) when this returns, and rolled back when the work throws.
    // The work may run a second time, in memory, when the file refuses its first run, so it must leave everything
    // outside the transaction as it found it until it returns.
    template <typename Work>
    auto Write(Work work) {
        const std::lock_guard lock(_mutex);
        try {
            return Transact(work);
        } catch (const SQLite::Exception& error) {
            if (!MayMoveToMemory(error)) throw;
            MoveToMemory(error.what());
            return Transact(work);
        }
    }

private:
    template <typename Work>
    auto Transact(Work& work) {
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

    bool MayMoveToMemory(const SQLite::Exception& error) const;
    void MoveToMemory(const std::string& reason);

    std::mutex _mutex;
    SQLite::Database _connection;
    Sql _sql{_connection};
    OnUnwritable _onUnwritable;
    bool _inMemory = false;
};

// The file is refused for good, as when the disk is full or the file may not be written to.
bool IsUnwritable(int sqliteCode);

}  // namespace server
