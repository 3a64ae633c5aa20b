#pragma once

#include <cstdlib>
#include <string>

namespace Orvane::Testing {

/// The number in that environment variable, by which a bounded run is made longer.
inline int Setting(const char* rVariable, int nDefault) {
    const char* text = std::getenv(rVariable);
    return text ? std::stoi(text) : nDefault;
}

} // namespace Orvane::Testing
