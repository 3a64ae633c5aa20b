/*
 * Inspects stored exceptions by rethrowing them into a local try block, because an exception_ptr
 * gives no direct access to what it holds.
 */
#include "engine/base/Errors.h"

#include "engine/base/Log.h"

namespace Orvane {

// The pointer must hold an exception: rethrowing an empty one is undefined behaviour.
std::string MessageOf(const std::exception_ptr& rFailure) {
    try {
        std::rethrow_exception(rFailure);
    } catch (const std::exception& rError) {
        return rError.what();
    } catch (...) {
        return "unknown failure";
    }
}

bool IsCancellation(const std::exception_ptr& rFailure) {
    try {
        std::rethrow_exception(rFailure);
    } catch (const CancelledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

void LogUnhandled(const std::exception_ptr& rFailure) {
    if (!IsCancellation(rFailure))
        Log::Error("Unhandled exception: {0}", MessageOf(rFailure));
}

} // namespace Orvane
