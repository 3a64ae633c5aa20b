#pragma once

#include "core/util/TimeAssist.h"
#include "engine/base/Time.h"

#include <cstdint>

/// Dates as the saved records keep them: local time in units of 100 nanoseconds since 0001-01-01.
namespace Game::Ticks {

using Duration = Orvane::Core::TimeAssist::Ticks;

inline constexpr std::int64_t PerDay = Duration(std::chrono::days(1)).count();

constexpr std::int64_t Of(Orvane::Time::LocalTime rTime) {
    return Orvane::Core::TimeAssist::epoch + Duration(rTime.time_since_epoch()).count();
}

inline std::int64_t Now() {
    return Of(Orvane::Time::LocalNow());
}

/// That day at 00:00.
constexpr std::int64_t DayOf(Orvane::Time::LocalTime rTime) {
    return Of(rTime) / PerDay * PerDay;
}

inline std::int64_t Today() {
    return DayOf(Orvane::Time::LocalNow());
}

} // namespace Game::Ticks
