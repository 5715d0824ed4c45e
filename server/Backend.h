#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "server/BackendOptions.h"

namespace server {

// The database file cannot be used as it is.
class UnusableDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file is truncated, garbled, no database at all, or there and yet cannot be opened, as a folder.
class DamagedDatabase : public UnusableDatabase {
public:
    using UnusableDatabase::UnusableDatabase;
};

// The file cannot be written to, as when the disk is full.
class UnwritableDatabase : public UnusableDatabase {
public:
    using UnusableDatabase::UnusableDatabase;
};

// The local stand-in for the hosted services. It serves from its own threads from construction to destruction,
// and what it has acknowledged is on the disk, unless the options' `onUnwritable` lets it go on in memory.
class Backend {
public:
    // Throws std::exception with one readable line when the database, the content or the port is unusable.
    explicit Backend(BackendOptions options);
    ~Backend();

    int Port() const;
    std::string Url() const;  // "http://127.0.0.1:40123"

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace server
