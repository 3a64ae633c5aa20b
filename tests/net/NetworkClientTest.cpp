/*
 * Tests the transport beneath the game's network over real loopback sockets, with the client both
 * accepting connections and making them. The dispatcher here decodes a packet, records it as JSON
 * and sends the same message back, so a peer that writes a stream of samples should read an
 * identical stream. Other tests break a connection in different ways and look at the code with
 * which its session ends. Nothing moves unless frames run, which is why the helpers wait by
 * running them.
 */
#include "net/transport/NetworkClient.h"

#include "engine/net/SocketError.h"
#include "net/NetTypes.h"
#include "tests/net/Loopback.h"
#include "tests/net/MessageSamples.h"
#include "tests/support/Failure.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Orvane::Framework {
namespace {

using namespace Testing;
using namespace testing;

/// Decodes each packet as the sample that its opcode numbers, and sends the message back.
struct EchoDispatcher : IMessageDispatcher {
    // The opcode is used as an index into the samples. If decoding throws, the packet is neither
    // recorded nor echoed, which the tests use to tell handled packets from failed ones.
    void Dispatch(const Ptr<NetworkSession>& rSession, const Packet& rPacket) override {
        const Ptr<INetMessage> message = MessageSamples().at(rPacket.Opcode).Empty();
        message->Receive(rPacket.Bytes, rPacket.Length);
        Received.push_back(JsonOf(*message));
        Bytes body(Packet::MaxSize);
        int length = 0;
        message->Serialize(body, Packet::MaxSize, length);
        rSession->Send(rPacket.Opcode, length, body);
    }

    std::vector<std::string> Received;
};

/// The client in server mode.
class NetworkClientTest : public Test {
protected:
    NetworkClientTest() {
        Game::Net::RegisterNetTypes();
        mClient.Initialize(NetworkProtocol::TCP, AnyLoopbackPort);
        mClient.MessageDispatcher = mEcho;
        // The client was given port 0, so the port actually chosen has to be read back from its
        // service.
        mAddress = mClient.Service()->LocalEndPoint();
    }

    // Accepted sessions are numbered from 1000 in the order they come, so a test can wait for one
    // by its number.
    Ptr<NetworkSession> AwaitSession(std::int64_t nId) {
        RunUntilInRealTime([&] { return mClient.Get(nId) != nullptr; });
        return mClient.Get(nId);
    }

    /// The code that the session's requests are answered with.
    static int AwaitEnd(const Ptr<NetworkSession>& rSession) {
        int error = 0;
        // A session fails its waiting requests when it ends, so this pending request catches the
        // code. By the time the session is disposed, its own Error reads 0 and its parent no
        // longer knows it.
        rSession->SetRequestCallback(1, [&](const IResponse& rResponse) { error = rResponse.Error; });
        RunUntilInRealTime([&] { return rSession->IsDisposed(); });
        EXPECT_EQ(rSession->Error, 0);
        EXPECT_FALSE(rSession->Parent().Get(rSession->Id()));
        return error;
    }

    NetworkClient& mClient = NetworkClient::Instance();
    Ptr<EchoDispatcher> mEcho = std::make_shared<EchoDispatcher>();
    IPEndPoint mAddress;
};

TEST_F(NetworkClientTest, EveryMessageMakesARoundTripHoweverItsBytesArrive) {
    Bytes stream;
    std::vector<std::string> expected;
    for (int opcode = 0; const MessageSample& sample : MessageSamples()) {
        // Counts opcodes in the order of the samples, as the dispatcher expects.
        stream = stream + Framed(opcode++, Hex(sample.Body));
        expected.push_back(JsonOf(*sample.Filled()));
    }

    // Sends everything at once, then byte by byte, then in sevens. Seven is less than the 9-byte
    // header, so the cuts fall at shifting places in headers and bodies.
    for (const std::size_t piece : {stream.size(), std::size_t{1}, std::size_t{7}}) {
        // The accepted end sends without delay, so each piece arrives by itself.
        const Ptr<TcpListener> listener = Sockets::Listen(AnyLoopbackPort);
        mClient.Create(listener->LocalEndPoint());
        const Ptr<TcpClient> peer = FinishInRealTime(listener->AcceptAsync());
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            Write(*peer, Bytes(stream.begin() + at, stream.begin() + std::min(at + piece, stream.size())));
            RunFrames();
        }
        EXPECT_EQ(Read(*peer, stream.size()), stream) << piece;
        // Also empties the record for the next piece size.
        EXPECT_EQ(std::exchange(mEcho->Received, {}), expected) << piece;
    }
}

TEST_F(NetworkClientTest, APacketThatCannotBeHandledDoesNotEndTheSession) {
    const Ptr<TcpClient> peer = ConnectTo(mAddress);
    const Bytes good = Framed(0, Hex("01"));
    // The middle packet is a CommonN32 with 1 byte instead of 4. Only the two good ones around it
    // come back.
    Write(*peer, good + Framed(3, Hex("01")) + good);
    EXPECT_EQ(Read(*peer, 2 * good.size()), good + good);
    EXPECT_TRUE(TookErrors("has no 4 bytes"));
}

TEST_F(NetworkClientTest, AChannelsFailureEndsItsSessionWithThatCode) {
    const Ptr<TcpClient> closing = ConnectTo(mAddress);
    const Ptr<NetworkSession> first = AwaitSession(1000);
    EXPECT_EQ(first->ChannelType(), ChannelType::Accept);
    closing->Close();
    EXPECT_EQ(AwaitEnd(first), 10052);
    EXPECT_EQ(FailureOf([&] { first->Send(1, 0, {}); }), "session已经被Dispose了");

    const Ptr<TcpClient> garbling = ConnectTo(mAddress);
    const Ptr<NetworkSession> second = AwaitSession(1001);
    // A header alone, announcing one byte more than the longest body of 0xff7, is enough to end
    // the session.
    Write(*garbling, Hex("00000001 00000ff8 00"));
    EXPECT_EQ(AwaitEnd(second), 5);
    EXPECT_TRUE(TookErrors("packet size error"));
    // Reading nothing means that the client has closed its end.
    EXPECT_THAT(Read(*garbling, 1), IsEmpty());

    // The listener is gone at the end of this statement, so its port refuses connections.
    const IPEndPoint nobody = Sockets::Listen(AnyLoopbackPort)->LocalEndPoint();
    EXPECT_EQ(AwaitEnd(mClient.Create(nobody)), 10061);
    EXPECT_EQ(AwaitEnd(mClient.Create({"no address", 1})), 10022);
    EXPECT_TRUE(TookErrors("connect error"));
}

TEST_F(NetworkClientTest, DisposingClosesEverySessionAndTheListenerQuietly) {
    const Ptr<TcpClient> peers[] = {ConnectTo(mAddress), ConnectTo(mAddress), ConnectTo(mAddress)};
    // The third session has number 1002, so once it exists all three peers have been accepted.
    const Ptr<NetworkSession> last = AwaitSession(1002);
    mClient.Dispose();
    // A second call must do no harm.
    mClient.Dispose();

    EXPECT_TRUE(last->IsDisposed());
    for (const Ptr<TcpClient>& peer : peers)
        EXPECT_THAT(Read(*peer, 1), IsEmpty());
    EXPECT_THROW(ConnectTo(mAddress), SocketError);
}

TEST_F(NetworkClientTest, TheLoopsDoNotSpinOnceTheirServiceIsGone) {
    const Ptr<TcpClient> peer = ConnectTo(mAddress);
    const Ptr<NetworkSession> session = AwaitSession(1000);
    mClient.Service()->Dispose();
    EXPECT_TRUE(session->IsDisposed());
    // A loop that kept retrying in every frame would log far more than three errors in this time.
    RunSeconds(2.5);
    EXPECT_THAT(LogCapture::Current().TakeErrors(), SizeIs(3));
}

TEST_F(NetworkClientTest, RefusesAnotherProtocolAndATakenPort) {
    const auto other = std::make_shared<EchoDispatcher>();
    EXPECT_THROW(mClient.Initialize(NetworkProtocol::KCP, other), ArgumentError);
    // The dispatcher is taken over even though the protocol is refused.
    EXPECT_EQ(mClient.MessageDispatcher, other);
    try {
        // The fixture's client already listens at this address. The error names the address and
        // carries the socket's own error nested inside, which is why it is caught by hand.
        mClient.Initialize(NetworkProtocol::TCP, mAddress);
        FAIL();
    } catch (const IoError& rError) {
        EXPECT_EQ(rError.what(), mAddress.ToString());
        EXPECT_THROW(std::rethrow_if_nested(rError), SocketError);
    }
}

} // namespace
} // namespace Orvane::Framework
