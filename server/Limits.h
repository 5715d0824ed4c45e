#pragma once

#include <chrono>
#include <cmath>

#include "core/JsonRecord.h"

namespace server {

// A figure of the limits in seconds, as a duration.
inline std::chrono::milliseconds Span(double seconds) {
    return std::chrono::milliseconds(std::llround(seconds * 1000));
}

// So many in a row, then one more every `seconds`.
struct Rate {
    int burst = 0;
    double seconds = 0;
    JSON_MEMBERS(burst, seconds)
};

// What the backend allows each client. The defaults are those of a public service; server/README.md explains each,
// and `vantorel-server --limits FILE` reads a JSON object of the members to change.
struct Limits {
    // To send a whole request: a new connection's first from its start, any later one from its first byte.
    double requestSeconds = 10;
    // How long a connection may wait idle after an answer.
    double keepAliveSeconds = 60;
    // Many phones can share one address behind a carrier's gateway, so this is a third of all connections.
    int connectionsPerAddress = 256;

    double ticketHours = 24;
    // By address: players made by a first login, and sign-ins to the account provider, each of which costs a hash.
    Rate newPlayers{.burst = 20, .seconds = 30};
    Rate signIns{.burst = 10, .seconds = 6};
    // Wrong passwords in a row that lock an account, and for how long.
    int wrongPasswords = 5;
    double lockMinutes = 15;

    // A player's stored data: one value, all keys and values together, and the number of keys.
    int valueBytes = 256 * 1024;
    int playerBytes = 1024 * 1024;
    int playerKeys = 100;

    JSON_MEMBERS(requestSeconds, keepAliveSeconds, connectionsPerAddress, ticketHours, newPlayers, signIns,
                 wrongPasswords, lockMinutes, valueBytes, playerBytes, playerKeys)
};

}  // namespace server
