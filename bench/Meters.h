#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

/// What the game and the floor both measure with. It needs nothing of the engine, which the floor must not link.
namespace Orvane::Bench {

/// Enough for a steady median.
inline constexpr int TimedFrames = 300;

/// On a clock that all processes share.
inline double NowMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Of this process: "VmRSS:" is the resident memory, and "VmHWM:" its peak.
inline double MemoryMegabytes(const std::string& rField) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != rField) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

inline double Percentile(std::vector<double> rValues, double fPercent) {
    std::ranges::sort(rValues);
    return rValues.at(static_cast<std::size_t>((rValues.size() - 1) * fPercent / 100));
}

inline double Median(const std::vector<double>& rValues) {
    return Percentile(rValues, 50);
}

inline void Report(const char* rName, double fValue) {
    std::printf("%s %.2f\n", rName, fValue);
}

} // namespace Orvane::Bench
