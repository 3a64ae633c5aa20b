#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace Orvane::Log {
namespace {

/// Outside the runtime, so that its shutdown can still be logged.
std::vector<const Sink::Writer*>& Writers() {
    static std::vector<const Sink::Writer*> writers;
    return writers;
}

/// Enough for a launch's worth of warnings, and no more if nobody takes them.
constexpr std::size_t MostHeldLines = 100;

std::vector<HeldLine>& Held() {
    static std::vector<HeldLine> held;
    return held;
}

} // namespace

Sink::Sink(Writer rWriter) : mWriter(std::move(rWriter)) {
    Writers().push_back(&mWriter);
}

Sink::~Sink() {
    std::erase(Writers(), &mWriter);
}

void Write(Level nLevel, std::string_view rText) {
    if (Writers().empty() && nLevel != Level::Info) {
        std::fputs(fmt::format("{0}\n", rText).c_str(), stderr);
        if (Held().size() < MostHeldLines)
            Held().push_back({nLevel, std::string(rText)});
    }
    for (const Sink::Writer* writer : Writers())
        (*writer)(nLevel, rText);
}

std::vector<HeldLine> TakeHeldLines() {
    return std::exchange(Held(), {});
}

} // namespace Orvane::Log
