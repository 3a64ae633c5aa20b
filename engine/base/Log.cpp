#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Orvane::Log {
namespace {

/// Outside the runtime, so that its shutdown can still be logged.
std::vector<const Sink*>& Sinks() {
    static std::vector<const Sink*> sinks;
    return sinks;
}

/// Recursive, since a writer may itself log.
std::recursive_mutex& Turn() {
    static std::recursive_mutex turn;
    return turn;
}

/// Enough for a launch's worth of warnings, and no more if nobody takes them.
constexpr std::size_t MostHeldLines = 100;

std::vector<HeldLine>& Held() {
    static std::vector<HeldLine> held;
    return held;
}

} // namespace

Sink::Sink(Writer rWriter, Reach eReach) : mWriter(std::move(rWriter)) {
    if (eReach == Reach::ThisThread)
        mThread = std::this_thread::get_id();
    const std::scoped_lock lock(Turn());
    Sinks().push_back(this);
}

Sink::~Sink() {
    const std::scoped_lock lock(Turn());
    std::erase(Sinks(), this);
}

bool Sink::Takes() const {
    return !mThread || *mThread == std::this_thread::get_id();
}

void Write(Level nLevel, std::string_view rText) {
    const std::scoped_lock lock(Turn());
    // A thread's own sink hears its lines too: a reader that turns its complaints into a refusal would otherwise let
    // each bad input write one more line to the terminal.
    const bool isHeard = std::ranges::any_of(Sinks(), &Sink::Takes);
    if (!isHeard && nLevel != Level::Info) {
        std::fputs(fmt::format("{0}\n", rText).c_str(), stderr);
        if (Held().size() < MostHeldLines)
            Held().push_back({nLevel, std::string(rText)});
    }
    for (const Sink* sink : Sinks())
        if (sink->Takes())
            sink->Take(nLevel, rText);
}

std::vector<HeldLine> TakeHeldLines() {
    const std::scoped_lock lock(Turn());
    return std::exchange(Held(), {});
}

} // namespace Orvane::Log
