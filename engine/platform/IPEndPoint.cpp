/*
 * Checks and prints numeric addresses with their ports, and finds out about loopback ports by
 * binding a short-lived TCP socket to them. The socket never listens and is closed before the
 * answer is returned, so no port stays reserved for the caller.
 */
#include "engine/platform/IPEndPoint.h"

#include "engine/base/Errors.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace Orvane {
namespace {

/// The port that a socket bound to it, or to any when it is 0, was given; none when it could not be bound. The socket
/// is closed again.
std::optional<std::uint16_t> BindLoopback(std::uint16_t nPort) {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {
        .sin_family = AF_INET, .sin_port = htons(nPort), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    // For port 0 the system picks one; getsockname then overwrites the address with the port
    // really given, in network byte order.
    const bool isBound = probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                         getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (probe >= 0)
        close(probe);
    return isBound ? std::optional(ntohs(address.sin_port)) : std::nullopt;
}

} // namespace

IPEndPoint IPEndPoint::From(std::string rHost, int nPort) {
    if (rHost.starts_with('[') && rHost.ends_with(']'))
        rHost = rHost.substr(1, rHost.size() - 2);
    // Large enough for either kind of address. Only whether the text parses matters; the text
    // itself is kept.
    in6_addr parsed{};
    if (inet_pton(AF_INET, rHost.c_str(), &parsed) != 1 && inet_pton(AF_INET6, rHost.c_str(), &parsed) != 1)
        throw FormatError("'{0}' is not a numeric IP address", rHost);
    // Compares without converting, so -1 and 65536 are refused rather than wrapped round; 0
    // passes.
    if (!std::in_range<std::uint16_t>(nPort))
        throw ArgumentError("{0} is not a port", nPort);
    return {std::move(rHost), static_cast<std::uint16_t>(nPort)};
}

std::string IPEndPoint::ToString() const {
    // Only IPv6 addresses contain colons, and the brackets keep those apart from the one before
    // the port.
    const bool isVersion6 = Address.find(':') != std::string::npos;
    return isVersion6 ? fmt::format("[{0}]:{1}", Address, Port) : fmt::format("{0}:{1}", Address, Port);
}

std::uint16_t IPEndPoint::FreeLoopbackPort() {
    const std::optional<std::uint16_t> port = BindLoopback(0);
    if (!port)
        throw IoError("No loopback port is free");
    return *port;
}

// Whatever stops the bind counts as not free, including a lack of permission for that port.
bool IPEndPoint::IsLoopbackPortFree(std::uint16_t nPort) {
    return BindLoopback(nPort).has_value();
}

} // namespace Orvane
