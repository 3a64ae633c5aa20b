/*
 * Keeps one Clock in the Runtime, which BeginFrame advances and the other functions read. Between
 * two frames the game times therefore stand still. The wall clock follows the system until
 * SetLocalNow stores an origin; from then on it is that origin plus the real frame time.
 */
#include "engine/base/Time.h"

#include "engine/base/Runtime.h"

#include <algorithm>
#include <ctime>
#include <optional>

namespace Orvane::Time {
namespace {

struct Clock {
    float UnscaledDelta = 0;
    float Scale = 1;
    double Elapsed = 0;
    double Real = 0;
    std::int64_t Frame = 0;
    /// What the manual wall clock read at start-up.
    std::optional<LocalTime> ManualOrigin;
};

Clock& TheClock() {
    return Runtime::Local<Clock>();
}

std::chrono::milliseconds Uptime() {
    return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(TheClock().Real));
}

LocalTime SystemLocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    // tm_gmtoff is the zone's offset in seconds east of UTC, so adding it turns UTC into local
    // time.
    return LocalTime(std::chrono::floor<std::chrono::milliseconds>(now.time_since_epoch()) +
                     std::chrono::seconds(calendar.tm_gmtoff));
}

} // namespace

float Delta() {
    return TheClock().UnscaledDelta * TheClock().Scale;
}

float UnscaledDelta() {
    return TheClock().UnscaledDelta;
}

float Scale() {
    return TheClock().Scale;
}

void SetScale(float fScale) {
    TheClock().Scale = std::max(fScale, 0.0f);
}

double Elapsed() {
    return TheClock().Elapsed;
}

double RealSinceStartup() {
    return TheClock().Real;
}

std::int64_t FrameCount() {
    return TheClock().Frame;
}

LocalTime LocalNow() {
    const auto& origin = TheClock().ManualOrigin;
    return origin ? *origin + Uptime() : SystemLocalNow();
}

std::chrono::sys_time<std::chrono::milliseconds> UtcNow() {
    if (TheClock().ManualOrigin)
        return std::chrono::sys_time<std::chrono::milliseconds>(LocalNow().time_since_epoch());
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void SetLocalNow(LocalTime rNow) {
    // Set to 12:00:00 at an uptime of 5 s, the origin is 11:59:55, and at 8 s the clock reads
    // 12:00:03.
    TheClock().ManualOrigin = rNow - Uptime();
}

void BeginFrame(double fRealSeconds) {
    Clock& clock = TheClock();
    clock.UnscaledDelta = std::min(static_cast<float>(fRealSeconds), LongestDelta);
    // Delta reads the UnscaledDelta set just above, so the order matters. After a 2 s stall at
    // scale 1, Elapsed grows by a third of a second but Real by 2.
    clock.Elapsed += Delta();
    clock.Real += fRealSeconds;
    ++clock.Frame;
}

} // namespace Orvane::Time
