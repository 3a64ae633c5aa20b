#pragma once

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace Orvane {

/// Base of every failure that the program raises itself. The message is a format string.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& rMessage) : std::runtime_error(rMessage) {}

    template <class TFirst, class... TRest>
    Error(fmt::format_string<const TFirst&, const TRest&...> rFormat, const TFirst& rFirst, const TRest&... rRest)
        : Error(fmt::vformat(rFormat, fmt::make_format_args(rFirst, rRest...))) {}
};

/// A key that is already present, an index out of range, a value that makes no sense.
struct ArgumentError : Error {
    using Error::Error;
};

/// A value of another type than the one asked for.
struct TypeError : Error {
    using Error::Error;
};

/// Use of an empty pointer or handle.
struct NullError : Error {
    using Error::Error;
};

/// A call that the object's present state does not allow.
struct InvalidOperationError : Error {
    using Error::Error;
};

struct NotImplementedError : Error {
    using Error::Error;
};

/// Text or bytes that do not follow their format.
struct FormatError : Error {
    using Error::Error;
};

/// A file, device or connection that failed.
struct IoError : Error {
    using Error::Error;
};

/// A failure that the user has been told of already, so that a program only ends with a failing status.
struct ReportedError : Error {
    using Error::Error;
};

/// Thrown into whoever awaits a cancelled task.
struct CancelledError : Error {
    CancelledError() : Error("The operation was cancelled.") {}
};

std::string MessageOf(const std::exception_ptr& rFailure);
bool IsCancellation(const std::exception_ptr& rFailure);

/// Logs a failure that no caller is left to handle. A cancellation is an ordinary ending and is not logged.
void LogUnhandled(const std::exception_ptr& rFailure);

/// Runs game code on the engine's behalf: its failure is logged and the frame goes on.
template <class TAction>
void Guarded(TAction&& rAction) {
    try {
        rAction();
    } catch (...) {
        LogUnhandled(std::current_exception());
    }
}

} // namespace Orvane
