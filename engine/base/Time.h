#pragma once

#include <chrono>
#include <cstdint>

/// Frame time and the wall clock. Game code reads time only here, so that a test can set it.
namespace Orvane::Time {

/// A reading of the local wall clock.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

inline constexpr float FixedDelta = 0.02f;
/// A longer frame counts as this long, so that a stall does not make everything jump.
inline constexpr float LongestDelta = 1.0f / 3;

/// This frame's length in game time, which runs at Scale().
float Delta();
float UnscaledDelta();
float Scale();
void SetScale(float fScale);

/// Game time since start-up, as of the start of this frame.
double Elapsed();
/// Real seconds since start-up, pauses included, as of the start of this frame.
double RealSinceStartup();
std::int64_t FrameCount();

LocalTime LocalNow();
/// The manual clock has no time zone: there, this reads the same as LocalNow.
std::chrono::sys_time<std::chrono::milliseconds> UtcNow();
/// Leaves the system's clock for a manual one, which starts at that reading and moves with the frames.
void SetLocalNow(LocalTime rNow);

/// Called by the frame loop with the real seconds since the last frame.
void BeginFrame(double fRealSeconds);

} // namespace Orvane::Time
