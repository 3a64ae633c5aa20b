#pragma once

#include <cstdint>

namespace Orvane::Framework {

/// Marks a method `void (const EventArg&)` of an OrvaneObject as a handler of that event code.
struct EventAttribute {
    std::uint16_t MsgCode = 0;
};

} // namespace Orvane::Framework
