/*
 * Defines the codes and exception types by which the transport reports failures. A DisposedError
 * ends a session's receive loop quietly, while other exceptions there are logged.
 */
#pragma once

#include "engine/base/Errors.h"

namespace Orvane::Framework {

namespace NetworkErrorCode {
// Also what waiting callbacks get when a session is closed without a failure.
inline constexpr int ERR_Success = 0;
inline constexpr int ERR_NotFoundActor = 2;
inline constexpr int ERR_ActorNoMailBoxComponent = 3;
inline constexpr int ERR_ActorTimeOut = 4;
// Raised when a header gives a body length below 0 or above 4087.
inline constexpr int ERR_PacketParserError = 5;
inline constexpr int ERR_AccountOrPasswordError = 102;
inline constexpr int ERR_SessionActorError = 103;
inline constexpr int ERR_NotFoundUnit = 104;
inline constexpr int ERR_ConnectGateKeyError = 105;
inline constexpr int ERR_Exception = 1000;
inline constexpr int ERR_RpcFail = 2001;
inline constexpr int ERR_SocketDisconnected = 2002;
inline constexpr int ERR_ReloadFail = 2003;
inline constexpr int ERR_ActorLocationNotFound = 2004;
} // namespace NetworkErrorCode

/// Use of a channel or session that has been disposed.
struct DisposedError : InvalidOperationError {
    using InvalidOperationError::InvalidOperationError;
};

/// A call that will get no response.
class RpcException : public Orvane::Error {
public:
    // RpcException(2001, "lost") reads "Error: 2001 Message: lost".
    RpcException(int nError, const std::string& rText, std::exception_ptr rInner = nullptr)
        : Orvane::Error("Error: {0} Message: {1}", nError, rText), Error(nError), InnerException(std::move(rInner)) {}

    int Error;
    // Null unless a cause was given, so test it before rethrowing.
    std::exception_ptr InnerException;
};

} // namespace Orvane::Framework
