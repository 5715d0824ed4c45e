#pragma once

#include <string>
#include <utility>

namespace server {

// The part of a client's address that one party holds, by which connections and rate limits are counted: the whole
// of an IPv4 address (also when it comes mapped into IPv6), and the first 64 bits of an IPv6 one, since a single
// host is given all of those. Text that is no address stays as it is.
std::string ClientOf(const std::string& address);

// The numeric address and the port of one end of a connected socket; empty and 0 when it has none.
std::pair<std::string, int> EndpointOf(int socket, bool remote);

}  // namespace server
