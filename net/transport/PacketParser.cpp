/*
 * Reassembles packets from a byte stream in two steps, the header and then the body it announces.
 * Parse takes nothing until the current step's bytes are all there, so it can be called again
 * after each arrival. A finished packet blocks further parsing until GetPacket takes it.
 */
#include "net/transport/PacketParser.h"

#include "engine/base/Log.h"
#include "net/transport/NetworkMessageEncode.h"

namespace Orvane::Framework {

bool PacketParser::Parse() {
    if (mIsOK)
        return true;
    if (mState == ParserState::PacketHead) {
        if (mBuffer.Length() < Packet::MinSize)
            return false;
        ReadHead();
        mState = ParserState::PacketBody;
    }
    // With 60 of 100 body bytes buffered, the state stays at the body and the header is not read
    // again.
    if (mBuffer.Length() < mPacketSize)
        return false;
    mBuffer.Read(mPacket->Bytes, 0, mPacketSize);
    mState = ParserState::PacketHead;
    mIsOK = true;
    return true;
}

Ptr<Packet> PacketParser::GetPacket() {
    mIsOK = false;
    return mPacket;
}

void PacketParser::ReadHead() {
    Packet& packet = *mPacket;
    mBuffer.Read(packet.Bytes, 0, Packet::MinSize);
    int offset = 0;
    packet.Opcode = NetworkMessageEncode::DeserializeN32(packet.Bytes, offset);
    packet.Length = mPacketSize = NetworkMessageEncode::DeserializeN32(packet.Bytes, offset);
    packet.IsCompress = NetworkMessageEncode::DeserializeU8(packet.Bytes, offset);
    // Checked before the body is read, since Bytes has room for only 4087.
    if (mPacketSize < 0 || mPacketSize > Packet::LargestBody) {
        Log::Error("packet size error: {0}", mBuffer.Length());
        throw FormatError("packet size error: {0}", mPacketSize);
    }
}

} // namespace Orvane::Framework
