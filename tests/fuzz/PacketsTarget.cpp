// The packet parser and the messages. An input is what a peer sends; a packet's opcode picks the kind of message.

#include "net/transport/NetworkMessageEncode.h"
#include "net/transport/PacketParser.h"
#include "tests/fuzz/Target.h"
#include "tests/net/MessageSamples.h"

namespace Orvane::Fuzz {
namespace {

using namespace Framework;
using Testing::MessageSamples;

/// Each byte of a text that is not UTF-8 becomes three.
constexpr int LargestRewrittenBody = 3 * Packet::MaxSize;
/// Divides neither a header nor a chunk of the buffer.
constexpr int SmallPiece = 7;

Bytes BodyOf(const INetMessage& rMessage) {
    Bytes body(LargestRewrittenBody);
    int length = 0;
    rMessage.Serialize(body, LargestRewrittenBody, length);
    body.resize(length);
    return body;
}

Bytes PacketOf(int nOpcode, const Bytes& rBody) {
    Bytes packet(Packet::MinSize);
    int offset = 0;
    NetworkMessageEncode::SerializeN32(nOpcode, packet, offset);
    NetworkMessageEncode::SerializeN32(static_cast<int>(rBody.size()), packet, offset);
    packet.insert(packet.end(), rBody.begin(), rBody.end());
    return packet;
}

/// The message as it would be sent on; empty when it is refused.
Bytes ReadMessage(const Packet& rPacket) {
    const auto& kind = MessageSamples()[static_cast<unsigned>(rPacket.Opcode) % MessageSamples().size()];
    const Ptr<INetMessage> message = kind.Empty();
    try {
        message->Receive(rPacket.Bytes, rPacket.Length);
    } catch (const FormatError&) {
        return {};
    }
    Bytes body = BodyOf(*message);
    const Ptr<INetMessage> copy = kind.Empty();
    copy->Receive(body, static_cast<int>(body.size()));
    Require(BodyOf(*copy) == body, "a message that was written reads back the same");
    return body;
}

std::vector<Bytes> ReadStream(ByteView rStream, int nPieceSize) {
    Core::CircularBuffer buffer;
    PacketParser parser(buffer);
    std::vector<Bytes> messages;
    const auto size = static_cast<int>(rStream.size());
    try {
        for (int offset = 0; offset < size; offset += nPieceSize) {
            buffer.Write(rStream, offset, std::min(nPieceSize, size - offset));
            while (parser.Parse())
                messages.push_back(ReadMessage(*parser.GetPacket()));
        }
    } catch (const FormatError&) {
        messages.emplace_back();
    }
    return messages;
}

class PacketsTarget : public Target {
public:
    std::vector<Bytes> Seeds() override {
        std::vector<Bytes> seeds;
        Bytes all;
        for (const Testing::MessageSample& sample : MessageSamples()) {
            seeds.push_back(PacketOf(static_cast<int>(seeds.size()), BodyOf(*sample.Filled())));
            all.insert(all.end(), seeds.back().begin(), seeds.back().end());
        }
        seeds.push_back(all);
        return seeds;
    }

    bool Read(ByteView rInput) override {
        const std::vector<Bytes> messages = ReadStream(rInput, static_cast<int>(rInput.size()));
        Require(ReadStream(rInput, SmallPiece) == messages, "it does not matter how the bytes were split");
        return !messages.empty() && std::ranges::none_of(messages, &Bytes::empty);
    }
};

} // namespace

std::unique_ptr<Target> MakePacketsTarget() {
    return std::make_unique<PacketsTarget>();
}

} // namespace Orvane::Fuzz
