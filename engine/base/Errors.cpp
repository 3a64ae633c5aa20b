#include "engine/base/Errors.h"

#include "engine/base/Log.h"

namespace Orvane {

std::string MessageOf(const std::exception_ptr& rFailure) {
    try {
        std::rethrow_exception(rFailure);
    } catch (const std::exception& rError) {
        return rError.what();
    } catch (...) {
        return "unknown failure";
    }
}

void LogUnhandled(const std::exception_ptr& rFailure) {
    try {
        std::rethrow_exception(rFailure);
    } catch (const CancelledError&) {
        return;
    } catch (...) {
        Log::Error("Unhandled exception: {0}", MessageOf(rFailure));
    }
}

} // namespace Orvane
