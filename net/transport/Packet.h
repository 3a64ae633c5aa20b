#pragma once

#include "engine/platform/Bytes.h"

namespace Orvane::Framework {

/// One received packet. On the wire: the opcode (4 bytes), the body's length (4), a compression flag (1), the body.
struct Packet {
    static constexpr int MinSize = 9; ///< the header
    static constexpr int MaxSize = 4096;
    static constexpr int LargestBody = MaxSize - MinSize;

    explicit Packet(int nLength) : Bytes(nLength), Length(nLength) {}

    /// Reused for every packet of a channel: only the first `Length` bytes are this one's.
    Orvane::Bytes Bytes;
    int Length;
    int Opcode = 0;
    std::uint8_t IsCompress = 0; ///< nothing acts on it
};

} // namespace Orvane::Framework
