/*
 * Runs channels against a real loopback listener and checks framing, order, error reports and
 * disposal. The fixture's channel starts to connect while the fixture is built, and AcceptPeer
 * later takes the other end as a plain socket that a test reads and writes byte by byte. Errors
 * reach a test in two ways: through ErrorCallback, collected in mErrors, and as exceptions from
 * Recv or Send. Socket work needs frames to run, so results are awaited in real time.
 */
#include "net/transport/TChannel.h"

#include "net/transport/NetworkErrors.h"
#include "net/transport/TService.h"
#include "tests/net/Loopback.h"
#include "tests/support/Failure.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Orvane::Framework {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// The packet's buffer may be longer than its content, and only the first Length bytes belong to
// the body.
Bytes BodyOf(const Ptr<Packet>& rPacket) {
    return {rPacket->Bytes.begin(), rPacket->Bytes.begin() + rPacket->Length};
}

class ChannelTest : public testing::Test {
protected:
    Ptr<AChannel> Watched(Ptr<AChannel> rChannel) {
        rChannel->ErrorCallback.AddListener([this](const Ptr<AChannel>&, int nError) { mErrors.push_back(nError); });
        return rChannel;
    }

    void AcceptPeer() { mPeer = FinishInRealTime(mListener->AcceptAsync()); }
    void AwaitError() {
        RunUntilInRealTime([this] { return !mErrors.empty(); });
        // A few frames more give a fault that is reported twice the chance to show up in mErrors.
        RunFrames(3);
    }

    // The order of these members matters: the callback writes to mErrors, and the channel needs
    // the service and the listener's end point when it is created.
    std::vector<int> mErrors;
    Ptr<TcpListener> mListener = Sockets::Listen(AnyLoopbackPort);
    Ptr<TService> mService = std::make_shared<TService>();
    Ptr<AChannel> mChannel = Watched(mService->ConnectChannel(mListener->LocalEndPoint()));
    Ptr<TcpClient> mPeer;
};

TEST_F(ChannelTest, SendsInOrderFromBeforeItConnectsAndThroughAFullSocket) {
    Bytes expected;
    const auto send = [&](int nCount) {
        for (int packet = 0; packet < nCount; ++packet) {
            // The body has one byte more than the 3999 that are sent, so a channel that ignored
            // the length would fail the comparison. The fill value is the packet's number, which
            // shows packets out of order.
            const Bytes body(4000, static_cast<std::uint8_t>(packet));
            mChannel->Send(Hex("0102"), 3999, body);
            expected = std::move(expected) + Hex("0102") + Bytes(3999, body[0]);
        }
    };
    // Nobody has accepted yet, so these packets have to wait inside the channel.
    send(3);
    // A length beyond the body or below zero is refused before anything is queued, so expected
    // does not grow.
    EXPECT_THROW(mChannel->Send(Hex("0102"), 2, Hex("ff")), ArgumentError);
    EXPECT_THROW(mChannel->Send(Hex("0102"), -1, Hex("ff")), ArgumentError);
    AcceptPeer();
    // About 12 MB with no reader yet, more than the socket takes at once, so the rest must be kept
    // and sent later in order.
    send(3000);
    // Comparing inside EXPECT_TRUE keeps a failure from printing all those bytes.
    EXPECT_TRUE(Read(*mPeer, expected.size()) == expected);
    EXPECT_THAT(mErrors, IsEmpty());
}

TEST_F(ChannelTest, HandsOutPacketsThatArrivedTogetherOneByOne) {
    AcceptPeer();
    const Bytes largest(Packet::LargestBody, 9);
    const Task<Ptr<Packet>> first = mChannel->Recv();
    // A frame is a big-endian opcode of four bytes, a length of four, one byte for the compress
    // flag, and the body. Here fffffffe is opcode -2 with a body of one byte.
    Write(*mPeer, Hex("fffffffe 00000001 01 aa") + Framed(2, {}) + Framed(3, largest));

    const Ptr<Packet> packet = FinishInRealTime(first);
    EXPECT_EQ(packet->Opcode, -2);
    EXPECT_EQ(packet->IsCompress, 1);
    EXPECT_EQ(BodyOf(packet), Hex("aa"));
    // Result() is read without running a frame: the rest of what arrived must be ready at once.
    EXPECT_THAT(BodyOf(mChannel->Recv().Result()), IsEmpty());
    EXPECT_EQ(BodyOf(mChannel->Recv().Result()), largest);
}

TEST_F(ChannelTest, AnIllegalLengthFailsTheReceiveAlsoWhenTheListenerDisposesTheChannel) {
    AcceptPeer();
    // The length 0ff8 is 4088, which is over the limit. The frame has no body, yet the receive
    // fails on the header alone.
    Write(*mPeer, Hex("00000001 00000ff8 00"));
    EXPECT_EQ(FailureOf([&] { FinishInRealTime(mChannel->Recv()); }), "packet size error: 4088");

    // This disposes the channel in the middle of the report, and the receive must still fail with
    // the size error and not with one about disposal.
    mChannel->ErrorCallback.AddListener([](const Ptr<AChannel>& rChannel, int) { rChannel->Dispose(); });
    Write(*mPeer, Hex("00000001 ffffffff 00 abcd"));
    EXPECT_EQ(FailureOf([&] { FinishInRealTime(mChannel->Recv()); }), "packet size error: -1");
    EXPECT_THAT(mErrors, ElementsAre(5, 5));
    // The log gives the number of bytes left behind the header, none and then the two of abcd,
    // while the exception gives the illegal length.
    EXPECT_THAT(LogCapture::Current().TakeErrors(), ElementsAre("packet size error: 0", "packet size error: 2"));
}

TEST_F(ChannelTest, ReportsARefusedConnection) {
    AcceptPeer();
    const IPEndPoint nobody = mListener->LocalEndPoint();
    mListener->Stop();
    // Disposed before the refusal arrives, so it must log nothing: the single log entry below
    // belongs to the second channel.
    mService->ConnectChannel(nobody)->Dispose();
    Watched(mService->ConnectChannel(nobody));
    AwaitError();
    EXPECT_THAT(mErrors, ElementsAre(10061));
    EXPECT_THAT(LogCapture::Current().TakeErrors(), ElementsAre("connect error: ConnectionRefused"));
}

TEST_F(ChannelTest, ReportsAClosedPeerOnceAndSurvivesWritingToIt) {
    AcceptPeer();
    mPeer->Close();
    AwaitError();
    EXPECT_THAT(mErrors, ElementsAre(10052));

    // TCP may accept the first writes after the peer has closed, so the test goes on sending until
    // one fails.
    RunUntilInRealTime([&] {
        mChannel->Send(Hex("01"), 0, {});
        return mErrors.size() > 1;
    });
    EXPECT_THAT(mErrors, ElementsAre(10052, -1));
}

TEST_F(ChannelTest, ReportsAStreamThatCannotBeWritten) {
    const Ptr<TcpClient> socket = ConnectTo(mListener->LocalEndPoint());
    const auto channel = std::make_shared<TChannel>(socket, mService);
    Watched(channel);
    socket->Close();
    // The socket is closed before the channel starts to use it, and no frame runs afterwards, so
    // the failure has to be reported within these calls.
    channel->OnAccepted();
    channel->Send(Hex("01"), 0, {});
    EXPECT_THAT(mErrors, ElementsAre(-1));
}

TEST_F(ChannelTest, HoldsBackAPeerWhosePacketsNobodyTakesAndLosesNone) {
    AcceptPeer();
    constexpr int Count = 100;
    for (int packet = 0; packet < Count; ++packet)
        Write(*mPeer, Framed(packet, Bytes(4000)));
    RunFrames(10);

    int taken = 0;
    // Takes everything that is ready without running frames, which measures how much the channel
    // had read ahead.
    Task<Ptr<Packet>> next = mChannel->Recv();
    for (; next.IsDone(); next = mChannel->Recv())
        ++taken;
    EXPECT_LE(taken * 4000, TChannel::MostUnread + Core::CircularBuffer::ChunkSize);
    // The first loop ended with a receive still pending, and this one has to finish it first,
    // since a new one in its place could miss a packet. Each opcode is the packet's number, so a
    // lost or swapped packet shows.
    for (; taken < Count; next = mChannel->Recv())
        ASSERT_EQ(FinishInRealTime(next)->Opcode, taken++);
}

TEST_F(ChannelTest, DisposingEndsOneChannelAndDisposingTheServiceAllOfThem) {
    AcceptPeer();
    const Ptr<AChannel> other = mService->ConnectChannel(mListener->LocalEndPoint());
    const Task<Ptr<Packet>> pending = mChannel->Recv();
    mChannel->Dispose();
    // A second call must do nothing, neither throw nor report an error.
    mChannel->Dispose();

    EXPECT_THROW(pending.Result(), DisposedError);
    EXPECT_EQ(FailureOf([&] { mChannel->Send({}, 0, {}); }), "TChannel已经被Dispose, 不能发送消息");
    EXPECT_EQ(FailureOf([&] { mChannel->Recv(); }), "TChannel已经被Dispose, 不能接收消息");
    // An empty read means that the stream has ended at the peer's side.
    EXPECT_THAT(Read(*mPeer, 1), IsEmpty());
    // Disposing a channel oneself is not an error, so the callback stays silent.
    EXPECT_THAT(mErrors, IsEmpty());
    EXPECT_FALSE(mService->GetChannel(mChannel->Id()));
    EXPECT_EQ(mService->GetChannel(other->Id()), other);

    // Takes the connection of the other channel, which was still waiting at the listener.
    AcceptPeer();
    mService->Dispose();
    EXPECT_THAT(Read(*mPeer, 1), IsEmpty());
    EXPECT_EQ(FailureOf([&] { mService->AcceptChannel().Result(); }), "service construct must use host and port param");
}

} // namespace
} // namespace Orvane::Framework
