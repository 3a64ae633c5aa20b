#pragma once

#include <cstdint>
#include <string>

namespace Orvane::Framework {

/// Marks a method `void (const EventArg&)` of an OrvaneObject as the handler of a network opcode. It receives the
/// decoded message as its only argument.
struct MessageHandlerAttribute {
    std::uint16_t Opcode = 0;
    /// The full name of the INetMessage class to decode.
    std::string RespMsgType;
};

} // namespace Orvane::Framework
