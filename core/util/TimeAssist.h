#pragma once

#include "engine/base/Time.h"

/// The wall clock, counted from 1970-01-01 00:00:00 UTC.
namespace Orvane::Core::TimeAssist {

/// In milliseconds.
inline std::int64_t ClientNow() {
    return Time::UtcNow().time_since_epoch().count();
}

inline std::int64_t ClientNowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow().time_since_epoch()).count();
}

inline std::int64_t Now() {
    return ClientNow();
}

} // namespace Orvane::Core::TimeAssist
