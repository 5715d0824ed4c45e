#include "server/storage/Tickets.h"

#include "server/storage/Secrets.h"

namespace server {

Tickets::Tickets(Database& database) : _database(database) {
    database.Define("CREATE TABLE IF NOT EXISTS tickets (digest TEXT PRIMARY KEY, player TEXT NOT NULL)");
}

std::string Tickets::Issue(Sql& sql, const std::string& player) const {
    std::string ticket = RandomHex();
    sql.Run("INSERT INTO tickets VALUES (?, ?)", Digest(ticket), player);
    return ticket;
}

std::optional<std::string> Tickets::PlayerOf(const std::string& ticket) const {
    const std::string digest = Digest(ticket);
    return _database.Read([&](Sql& sql) { return sql.Text("SELECT player FROM tickets WHERE digest = ?", digest); });
}

}  // namespace server
