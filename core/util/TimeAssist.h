#pragma once

#include "engine/base/Time.h"

/// The wall clock, counted from 1970-01-01 00:00:00 UTC.
namespace Orvane::Core::TimeAssist {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// That moment, in Ticks since 0001-01-01.
inline constexpr std::int64_t epoch =
    Ticks(-std::chrono::sys_days(std::chrono::year(1) / 1 / 1).time_since_epoch()).count();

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
