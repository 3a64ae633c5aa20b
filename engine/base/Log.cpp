#include "engine/base/Log.h"

#include <cstdio>
#include <vector>

namespace Orvane::Log {
namespace {

/// Outside the runtime, so that its shutdown can still be logged.
std::vector<const Sink::Writer*>& Writers() {
    static std::vector<const Sink::Writer*> writers;
    return writers;
}

} // namespace

Sink::Sink(Writer rWriter) : mWriter(std::move(rWriter)) {
    Writers().push_back(&mWriter);
}

Sink::~Sink() {
    std::erase(Writers(), &mWriter);
}

void Write(Level nLevel, std::string_view rText) {
    if (Writers().empty() && nLevel == Level::Error)
        fmt::print(stderr, "{}\n", rText);
    for (const Sink::Writer* writer : Writers())
        (*writer)(nLevel, rText);
}

} // namespace Orvane::Log
