#pragma once

#include "engine/base/Errors.h"

#include <system_error>

namespace Orvane {

/// A failed socket operation, with a number and a name that are the same on every system: 10061, "ConnectionRefused".
struct SocketError : IoError {
    explicit SocketError(const std::error_code& rCause);

    /// -1 and "SocketError" for a cause that has none of its own.
    int Number = -1;
    const char* Name = "SocketError";
};

} // namespace Orvane
