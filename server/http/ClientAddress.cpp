/*
 * Turns the ends of a socket into text, and cuts a client's address down to the key under which it
 * is counted.
 */
#include "server/http/ClientAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <array>
#include <cstring>

namespace server {

std::string ClientOf(const std::string& address) {
    in6_addr ipv6{};
    if (inet_pton(AF_INET6, address.c_str(), &ipv6) != 1) return address;

    std::array<char, INET6_ADDRSTRLEN> text{};
    if (IN6_IS_ADDR_V4MAPPED(&ipv6)) {
        in_addr ipv4{};
        std::memcpy(&ipv4, &ipv6.s6_addr[12], sizeof ipv4);
        return inet_ntop(AF_INET, &ipv4, text.data(), text.size());
    }
    // Clears the lower half, so that all hosts of one network share a key: ::1 becomes ::/64.
    std::memset(&ipv6.s6_addr[8], 0, 8);
    return std::string(inet_ntop(AF_INET6, &ipv6, text.data(), text.size())) + "/64";
}

std::pair<std::string, int> EndpointOf(int socket, bool remote) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if ((remote ? getpeername(socket, any, &length) : getsockname(socket, any, &length)) != 0) return {};
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> port{};
    // The numeric flags avoid a name lookup, which could hold up the connection's thread.
    if (getnameinfo(any, length, host.data(), host.size(), port.data(), port.size(), NI_NUMERICHOST | NI_NUMERICSERV)) {
        return {};
    }
    return {host.data(), std::atoi(port.data())};
}

}  // namespace server
