#pragma once

#include "core/collections/CircularBuffer.h"
#include "net/transport/Packet.h"

namespace Orvane::Framework {

/// Cuts packets out of a channel's received bytes, however those were split or run together on their way.
class PacketParser {
public:
    explicit PacketParser(Core::CircularBuffer& rBuffer) : mBuffer(rBuffer) {}

    /// Whether a whole packet is waiting. An illegal length is logged and throws FormatError, its header consumed.
    bool Parse();
    /// Takes the waiting packet, which the next Parse overwrites.
    Ptr<Packet> GetPacket();

private:
    enum class ParserState { PacketHead, PacketBody };

    void ReadHead();

    Core::CircularBuffer& mBuffer;
    int mPacketSize = 0;
    ParserState mState = ParserState::PacketHead;
    Ptr<Packet> mPacket = std::make_shared<Packet>(Packet::LargestBody);
    bool mIsOK = false;
};

} // namespace Orvane::Framework
