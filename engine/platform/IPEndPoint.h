#pragma once

#include <cstdint>
#include <string>

namespace Orvane {

/// A numeric IPv4 or IPv6 address and a port.
struct IPEndPoint {
    std::string Address;
    std::uint16_t Port = 0;

    /// Looks no name up: a host that is not a numeric address throws FormatError, a port out of range ArgumentError.
    /// An IPv6 address may stand in square brackets.
    static IPEndPoint From(std::string rHost, int nPort);

    /// A port of 127.0.0.1 that nothing listens on at the moment, for a server that cannot take any free one itself.
    /// Throws IoError when there is none.
    static std::uint16_t FreeLoopbackPort();
    /// Whether nothing holds that port of 127.0.0.1 at the moment.
    static bool IsLoopbackPortFree(std::uint16_t nPort);

    /// "127.0.0.1:80" or "[::1]:80".
    std::string ToString() const;
    bool operator==(const IPEndPoint&) const = default;
};

} // namespace Orvane
