/*
 * Translates a system error code into a number and name that do not depend on the platform,
 * through a search of one table.
 */
#include "engine/net/SocketError.h"

#include <algorithm>
#include <cerrno>

namespace Orvane {
namespace {

struct KnownError {
    int SystemNumber;
    int Number;
    const char* Name;
};

// Several system numbers may share a result, as EACCES and EPERM do. The system number is the
// search key, and the first match wins.
constexpr KnownError KnownErrors[] = {
    {ECANCELED, 995, "OperationAborted"},
    {EACCES, 10013, "AccessDenied"},
    {EPERM, 10013, "AccessDenied"},
    {EINVAL, 10022, "InvalidArgument"},
    {EMFILE, 10024, "TooManyOpenSockets"},
    {EAFNOSUPPORT, 10047, "AddressFamilyNotSupported"},
    {EADDRINUSE, 10048, "AddressAlreadyInUse"},
    {EADDRNOTAVAIL, 10049, "AddressNotAvailable"},
    {ENETDOWN, 10050, "NetworkDown"},
    {ENETUNREACH, 10051, "NetworkUnreachable"},
    {ENETRESET, 10052, "NetworkReset"},
    {ECONNABORTED, 10053, "ConnectionAborted"},
    {ECONNRESET, 10054, "ConnectionReset"},
    {ENOBUFS, 10055, "NoBufferSpaceAvailable"},
    {ENOTCONN, 10057, "NotConnected"},
    {EPIPE, 10058, "Shutdown"},
    {ETIMEDOUT, 10060, "TimedOut"},
    {ECONNREFUSED, 10061, "ConnectionRefused"},
    {EHOSTDOWN, 10064, "HostDown"},
    {EHOSTUNREACH, 10065, "HostUnreachable"},
};

} // namespace

// The message is the cause's own text, whether or not the table knows the number. ECONNREFUSED
// gives 10061; a number that is not listed keeps the defaults from the header.
SocketError::SocketError(const std::error_code& rCause) : IoError(rCause.message()) {
    const auto known = std::ranges::find(KnownErrors, rCause.value(), &KnownError::SystemNumber);
    if (known == std::end(KnownErrors))
        return;
    Number = known->Number;
    Name = known->Name;
}

} // namespace Orvane
