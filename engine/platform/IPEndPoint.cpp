#include "engine/platform/IPEndPoint.h"

#include "engine/base/Errors.h"

#include <arpa/inet.h>
#include <utility>

namespace Orvane {

IPEndPoint IPEndPoint::From(std::string rHost, int nPort) {
    if (rHost.starts_with('[') && rHost.ends_with(']'))
        rHost = rHost.substr(1, rHost.size() - 2);
    in6_addr parsed{};
    if (inet_pton(AF_INET, rHost.c_str(), &parsed) != 1 && inet_pton(AF_INET6, rHost.c_str(), &parsed) != 1)
        throw FormatError("'{0}' is not a numeric IP address", rHost);
    if (!std::in_range<std::uint16_t>(nPort))
        throw ArgumentError("{0} is not a port", nPort);
    return {std::move(rHost), static_cast<std::uint16_t>(nPort)};
}

std::string IPEndPoint::ToString() const {
    const bool isVersion6 = Address.find(':') != std::string::npos;
    return isVersion6 ? fmt::format("[{0}]:{1}", Address, Port) : fmt::format("{0}:{1}", Address, Port);
}

} // namespace Orvane
