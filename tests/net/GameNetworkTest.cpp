/*
 * Drives the rpc calls of the GameNetwork singleton over a real loopback connection while the test
 * itself plays the server. The fixture listens on a free port, connects the client to it and keeps
 * the accepted end, so a test can issue a call, compare the request's raw bytes and write back a
 * hand-made response. Each call uses the same pair of opcodes, which is how the tests provoke
 * repeated calls and clashes with event handlers. The network and the event manager are shared
 * singletons, so a handler left bound to the response's opcode would make later calls be refused.
 */
#include "net/requests/GameNetwork.h"

#include "framework/events/NetworkEventMananger.h"
#include "net/NetTypes.h"
#include "net/messages/CommonMessages.h"
#include "net/messages/NetOpcode.h"
#include "net/messages/PlayerMessages.h"
#include "net/transport/NetworkErrors.h"
#include "tests/net/Loopback.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Game::Net {
namespace {

using namespace Orvane;
using namespace Orvane::Framework;
using namespace Orvane::Testing;
using namespace NetOpcode;
using testing::ElementsAre;
using Answer = Task<Ptr<CommonN32>>;

// Waits for the answer and gives the code it failed with, or 0 if it completed. Exceptions other
// than RpcException pass on to the test.
int ErrorOf(const Answer& rAnswer) {
    try {
        FinishInRealTime(rAnswer);
    } catch (const RpcException& rFailure) {
        return rFailure.Error;
    }
    return 0;
}

class GameNetworkTest : public testing::Test {
protected:
    GameNetworkTest() {
        RegisterNetTypes();
        mEvents.Initialize();
        Connect();
    }

    // May be run again on a connected client: Initialize then replaces the session, and the
    // earlier accepted end is dropped unless the test has kept its own pointer to it.
    void Connect() {
        mNetwork.Initialize("127.0.0.1", mListener->LocalEndPoint().Port);
        mServer = FinishInRealTime(mListener->AcceptAsync());
    }

    Answer Call(const std::string& rUid = "a", std::stop_token rToken = {}) {
        Login login;
        login.UID = rUid;
        return mNetwork.Call<CommonN32>(C2S_LOGIN, S2C_LOGIN_RESP, login, rToken);
    }

    void Respond(const char* rBody) { Write(*mServer, Framed(S2C_LOGIN_RESP, Hex(rBody))); }

    void ExpectRequest(const char* rBody) {
        const Bytes expected = Framed(C2S_LOGIN, Hex(rBody));
        EXPECT_EQ(Read(*mServer, expected.size()), expected);
    }

    /// Responds, and gives the body that a handler bound to the response's opcode receives.
    Bytes Distributed(const char* rBody) {
        std::optional<Bytes> body;
        mEvents.Binding(S2C_LOGIN_RESP, [&](const EventArg& rArg) {
            body = rArg.Get<Bytes>(1);
            // Argument 0 is the body's length and argument 1 the buffer, which may be longer, so
            // the copy is cut before it is compared.
            body->resize(rArg.Get<int>(0));
        });
        Respond(rBody);
        RunUntilInRealTime([&] { return body.has_value(); });
        // A binding left on this opcode would make the next Call fail with ERR_RpcFail.
        mEvents.Unbinding(S2C_LOGIN_RESP);
        return *body;
    }

    NetworkEventMananger& mEvents = NetworkEventMananger::Instance();
    GameNetwork& mNetwork = GameNetwork::Instance();
    Ptr<TcpListener> mListener = Sockets::Listen(AnyLoopbackPort);
    Ptr<TcpClient> mServer;
};

TEST_F(GameNetworkTest, AResponseCompletesItsCallAndTheNextOneGoesToTheHandlers) {
    const Answer answer = Call("abc");
    ExpectRequest("00000003 616263");
    Respond("00000007");
    EXPECT_EQ(FinishInRealTime(answer)->Value, 7);
    EXPECT_THAT(LogCapture::Current().Lines(), ElementsAre(R"(send: {"UID":"abc"})", R"(recv: {"Value":"7"})"));
    // The answered call no longer holds the opcode. This body is too short for a CommonN32, so it
    // can only arrive whole through a handler.
    EXPECT_EQ(Distributed("0809"), Hex("0809"));
}

TEST_F(GameNetworkTest, ARefusedCallSendsNothingAndLeavesTheWaitingOneAlone) {
    mEvents.Binding(S2C_LOGIN_RESP, [](const EventArg&) {});
    EXPECT_EQ(ErrorOf(Call("x")), NetworkErrorCode::ERR_RpcFail);
    mEvents.Unbinding(S2C_LOGIN_RESP);
    const Answer waiting = Call("a");
    EXPECT_EQ(ErrorOf(Call("y")), NetworkErrorCode::ERR_RpcFail);
    EXPECT_THAT(LogCapture::Current().TakeErrors(),
                ElementsAre("Message 2 has binding in Network event callbacks, can not use rpc call.",
                            "Message 2 has been rpc call more than once, can not repeat call."));

    Respond("00000001");
    EXPECT_EQ(FinishInRealTime(waiting)->Value, 1);
    // Disposing ends the connection, so the read below stops early with all that was ever sent:
    // one packet of 9 header bytes and 5 body bytes, the waiting call's.
    mNetwork.Dispose();
    EXPECT_EQ(Read(*mServer, 100), Framed(C2S_LOGIN, Hex("00000001 61")));
}

TEST_F(GameNetworkTest, ABodyTooLongForTheReceiverIsNotSentAndLeavesNoCallWaiting) {
    // The text's own length takes 4 bytes of the body. With the largest body at 0xff7, or 4087
    // bytes, the longest text has 4083.
    constexpr int LongestText = Packet::LargestBody - 4;
    EXPECT_THROW(Call(std::string(LongestText + 1, 'a')).Result(), ArgumentError);
    EXPECT_THROW(Call(std::string(Packet::MaxSize, 'a')).Result(), ArgumentError);
    // Still waiting, so neither refused call has kept the opcode; otherwise this one would be
    // turned down as a repeated call.
    EXPECT_FALSE(Call(std::string(LongestText, 'a')).IsDone());
    EXPECT_EQ(Read(*mServer, Packet::MinSize), Hex("00000001 00000ff7 00"));
}

TEST_F(GameNetworkTest, ATokenCancelsOnlyItsOwnCall) {
    std::stop_source early, late;
    const Answer cancelled = Call("a", early.get_token());
    early.request_stop();
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
    // A token that is already stopped cancels the call at once.
    EXPECT_EQ(Call("a", early.get_token()).Status(), TaskStatus::Cancelled);
    // The cancelled calls no longer claim the opcode, so a late response goes to the handlers.
    EXPECT_EQ(Distributed("01"), Hex("01"));

    Answer next;
    // The callback starts a new call on the same opcode and only then stops the token of the call
    // just finished. That stop must not reach the new call, which has taken over the opcode and is
    // to receive the second response.
    Call("a", late.get_token()).OnCompleted([&](const Answer&) {
        next = Call();
        late.request_stop();
    });
    Respond("00000001");
    Respond("00000002");
    RunUntilInRealTime([&] { return static_cast<bool>(next); });
    EXPECT_EQ(FinishInRealTime(next)->Value, 2);
}

TEST_F(GameNetworkTest, AResponseCutShortFailsItsCallInsteadOfReadingAnEarlierPacket) {
    // Puts four bytes through the receiver first. If the next packet were read without regard to
    // its length, 05 followed by the old 020304 could pass for a full number.
    Distributed("01020304");
    const Answer answer = Call();
    Respond("05");
    EXPECT_EQ(ErrorOf(answer), NetworkErrorCode::ERR_RpcFail);
    EXPECT_TRUE(TookErrors("has no 4 bytes"));
    // The failed read costs only its own call; the session goes on delivering packets.
    EXPECT_EQ(Distributed("06"), Hex("06"));
}

TEST_F(GameNetworkTest, WaitingCallsFailWhenTheirSessionEnds) {
    const Answer hungUpOn = Call();
    // Takes the request off the socket before closing, because closing a TCP socket with unread
    // data resets the connection instead of ending it in order.
    ExpectRequest("00000001 61");
    mServer->Close();
    EXPECT_EQ(ErrorOf(hungUpOn), 10052);
    // Without a live session a call throws its own kind of error rather than an RpcException:
    // DisposedError once the session has ended, NullError after the network is disposed.
    EXPECT_THROW(Call().Result(), DisposedError);

    Connect();
    const Answer disposed = Call();
    mNetwork.Dispose();
    EXPECT_EQ(ErrorOf(disposed), NetworkErrorCode::ERR_SocketDisconnected);
    EXPECT_THROW(Call().Result(), NullError);
    EXPECT_THROW(mNetwork.Initialize("localhost", 1), FormatError);
}

TEST_F(GameNetworkTest, AReplacedSessionNeitherAnswersNorFailsTheCallsOfTheNewOne) {
    const Answer stale = Call();
    // Both old ends are kept alive here, since Connect replaces them in the fixture and in the
    // network.
    const Ptr<TcpClient> oldServer = mServer;
    const Ptr<NetworkSession> oldSession = mNetwork.Session();
    Connect();
    EXPECT_EQ(ErrorOf(stale), NetworkErrorCode::ERR_SocketDisconnected);

    const Answer fresh = Call();
    // Uses the opcode that the fresh call waits on, but over the old connection. Were it accepted,
    // the answer would be 1 and not 2.
    Write(*oldServer, Framed(S2C_LOGIN_RESP, Hex("00000001")));
    RunUntilInRealTime([] { return TookErrors("Network Session is not the same one."); });
    // Ending the old session must fail only calls of its own, so the fresh one has to survive
    // this.
    oldSession->Dispose();
    Respond("00000002");
    EXPECT_EQ(FinishInRealTime(fresh)->Value, 2);
}

} // namespace
} // namespace Game::Net
