/*
 * Issues session tickets and finds the player behind one. Only the caller gets the ticket itself;
 * the table holds its digest, which PlayerOf computes again to find the row.
 */
#include "server/storage/Tickets.h"

#include "server/storage/Secrets.h"

namespace server {

// The first tickets had no expiry; their holders log in again.
Tickets::Tickets(Database& database, WallClock clock, std::chrono::milliseconds lifetime)
    : _database(database),
      _clock(std::move(clock)),
      _lifetime(std::chrono::duration_cast<std::chrono::seconds>(lifetime)) {
    database.Define(R"(
        DROP TABLE IF EXISTS tickets;
        CREATE TABLE IF NOT EXISTS session_tickets (
            digest TEXT PRIMARY KEY, player TEXT NOT NULL, expires INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS session_tickets_by_expiry ON session_tickets (expires))");
}

std::string Tickets::Issue(Sql& sql, const std::string& player) const {
    const int64_t now = Now();
    // Expired rows are cleared at each issue, so the table needs no other clean-up. This runs on
    // the caller's Sql, since opening a Write inside the caller's work would nest.
    sql.Run("DELETE FROM session_tickets WHERE expires <= ?", now);
    std::string ticket = RandomHex();
    // With a lifetime of 60 seconds, a ticket issued at second 1000 gets expires 1060: PlayerOf
    // accepts it at 1059 and no longer at 1060.
    sql.Run("INSERT INTO session_tickets VALUES (?, ?, ?)", Digest(ticket), player, now + _lifetime.count());
    return ticket;
}

std::optional<std::string> Tickets::PlayerOf(const std::string& ticket) const {
    const std::string digest = Digest(ticket);
    const int64_t now = Now();
    return _database.Read([&](Sql& sql) {
        return sql.Text("SELECT player FROM session_tickets WHERE digest = ? AND expires > ?", digest, now);
    });
}

int64_t Tickets::Now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(_clock().time_since_epoch()).count();
}

}  // namespace server
