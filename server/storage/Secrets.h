#pragma once

#include <string>

namespace server {

// Random bytes as lower-case hexadecimal digits. The default length suits tickets, tokens and codes.
std::string RandomHex(size_t bytes = 32);

// What is stored in place of a random secret, so that a copy of the database lets nobody in.
std::string Digest(const std::string& secret);

// Takes the same time wherever the two differ.
bool SameSecret(const std::string& first, const std::string& second);

// Slow on purpose: call these outside the database's lock.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& hash, const std::string& password);

}  // namespace server
