#pragma once

#include <exception>
#include <string>

namespace Orvane::Testing {

/// The message of what the action throws; empty when it throws nothing.
template <class TAction>
std::string FailureOf(TAction&& rAction) {
    try {
        rAction();
    } catch (const std::exception& rError) {
        return rError.what();
    }
    return "";
}

} // namespace Orvane::Testing
