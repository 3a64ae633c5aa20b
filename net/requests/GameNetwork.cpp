/*
 * Sends messages over one session and pairs incoming packets with the calls that wait for them.
 * StartCall files a call under its response opcode and sends the request; Run finds it again by
 * the packet's opcode, or passes the packet to NetworkEventMananger when no call waits. A call
 * leaves the table before it completes, be it by a response, a cancellation, a failed send or the
 * end of the session. A session has to be set before anything is sent.
 */
#include "net/requests/GameNetwork.h"

#include "core/json/JsonParser.h"
#include "core/reflect/ReflectionAssist.h"
#include "core/util/UtilTool.h"
#include "engine/base/Log.h"
#include "framework/events/NetworkEventMananger.h"
#include "net/requests/NetworkClientDispatcher.h"
#include "net/transport/NetworkClient.h"
#include "net/transport/NetworkErrors.h"

namespace Game::Net {

using namespace Orvane;
using namespace Orvane::Core;
using namespace Orvane::Framework;
using namespace Orvane::Framework::NetworkErrorCode;

namespace {

/// All calls hear of their session's end through one request of that session.
constexpr int SessionEndRequest = 0;

[[noreturn]] void Refuse(const std::string& rReason) {
    Log::Error("{0}", rReason);
    throw RpcException(ERR_RpcFail, rReason);
}

} // namespace

/// A call that waits for its response.
struct GameNetwork::RequestCallback {
    int Opcode = 0;
    const Type* RespMsgType = nullptr;
    CompletionSource<Ptr<INetMessage>> RespAction;
    std::optional<std::stop_callback<std::function<void()>>> Cancellation;
};

void GameNetwork::Initialize(const std::string& rHost, int nPort) {
    NetworkClient& client = NetworkClient::Instance();
    client.Initialize(NetworkProtocol::TCP, std::make_shared<NetworkClientDispatcher>());
    SetSession(client.Create(UtilTool::ToIPEndPoint(rHost, nPort)));
}

void GameNetwork::Dispose() {
    // mSession is emptied first, so an end callback fired by the disposal finds no session and
    // leaves the calls to FailCalls below.
    if (const SessionPtr session = std::exchange(mSession, nullptr))
        session->Dispose();
    FailCalls(ERR_SocketDisconnected);
}

void GameNetwork::SetSession(SessionPtr rSession) {
    if (rSession == mSession)
        return;
    mSession = std::move(rSession);
    if (mSession)
        mSession->SetRequestCallback(SessionEndRequest, [this, id = mSession->Id()](const IResponse& rResponse) {
            // A session that ends after it was replaced must not fail the calls of its successor.
            // An end reported as ERR_Success still fails the waiting calls, as a disconnection.
            if (mSession && mSession->Id() == id)
                FailCalls(rResponse.Error == ERR_Success ? ERR_SocketDisconnected : rResponse.Error);
        });
    FailCalls(ERR_SocketDisconnected);
}

void GameNetwork::Send(int nReqOpcode, const INetMessage& rMessage) {
    Log::Info("send: {0}", Deref(JsonParser::ToJsonNode(rMessage)).ToString());
    // Serialize moves this forward from 0, so afterwards it is the size of the body.
    int length = 0;
    rMessage.Serialize(mSendTempBytes, Packet::MaxSize, length);
    Send(nReqOpcode, length, mSendTempBytes);
}

void GameNetwork::Send(int nOpcode, int nLength, ByteView rBytes) {
    if (nLength > Packet::LargestBody)
        throw ArgumentError("A body of {0} bytes is longer than the {1} allowed.", nLength, Packet::LargestBody);
    // The copy keeps the session alive until its Send returns, even if mSession changes meanwhile.
    Deref(SessionPtr(mSession)).Send(nOpcode, nLength, rBytes);
}

void GameNetwork::Run(const SessionPtr& rSession, const Packet& rPacket) {
    if (rSession != mSession)
        return Log::Error("Network Session is not the same one.");
    const Ptr<RequestCallback> call = mRequestCallbacks[rPacket.Opcode];
    if (!call)
        return NetworkEventMananger::Instance().Distribute(rPacket.Opcode, rPacket.Length, rPacket.Bytes);

    // Taken out before it completes, so code resumed by the result can make the same call again
    // without being refused.
    Forget(*call);
    try {
        const Ptr<INetMessage> response = ReflectionAssist::TConstruct<INetMessage>(*call->RespMsgType);
        response->Receive(rPacket.Bytes, rPacket.Length);
        call->RespAction.TrySetResult(response);
    } catch (...) {
        const RpcException failure(ERR_RpcFail, "The response cannot be read.", std::current_exception());
        call->RespAction.TrySetException(std::make_exception_ptr(failure));
        // The waiting caller learns of the failure through its task, and whoever delivered the
        // packet through this exception.
        throw;
    }
}

// A failure to start, a refusal included, reaches the caller through the returned task and is not
// thrown from here.
GameNetwork::Response GameNetwork::StartCall(int nReqOpcode, int nRespOpcode, const INetMessage& rRequest,
                                             const Type& rRespMsgType, const std::stop_token& rToken) {
    const auto call = std::make_shared<RequestCallback>();
    call->Opcode = nRespOpcode;
    call->RespMsgType = &rRespMsgType;
    try {
        RequireUnclaimed(nRespOpcode);
        // Filed before the send, so that the response finds its call, and before the stop
        // callback, which runs at once if the token has already been stopped.
        mRequestCallbacks.Add(nRespOpcode, call);
        // The call owns this callback, so the callback holds it weakly; a strong pointer would
        // keep both alive forever.
        call->Cancellation.emplace(rToken, [this, weak = std::weak_ptr(call)] {
            if (const Ptr<RequestCallback> cancelled = weak.lock()) {
                Forget(*cancelled);
                cancelled->RespAction.TryCancel();
            }
        });
        Send(nReqOpcode, rRequest);
    } catch (...) {
        Forget(*call);
        call->RespAction.TrySetException(std::current_exception());
    }
    return call->RespAction.GetTask();
}

// A response is matched by opcode alone, so two calls waiting for the same one could not be told
// apart. While a login waits for opcode 2, a second call for 2 is refused; once the first
// completes, it is allowed.
void GameNetwork::RequireUnclaimed(int nRespOpcode) const {
    if (NetworkEventMananger::Instance().ContainEvent(nRespOpcode))
        Refuse(fmt::format("Message {0} has binding in Network event callbacks, can not use rpc call.", nRespOpcode));
    if (mRequestCallbacks.ContainsKey(nRespOpcode))
        Refuse(fmt::format("Message {0} has been rpc call more than once, can not repeat call.", nRespOpcode));
}

void GameNetwork::Forget(const RequestCallback& rCall) {
    // Compares the call itself, not just its opcode. A refused duplicate is also forgotten by
    // StartCall, and must not remove the earlier call that still waits under that opcode.
    if (mRequestCallbacks[rCall.Opcode].get() == &rCall)
        mRequestCallbacks.Remove(rCall.Opcode);
}

void GameNetwork::FailCalls(int nError) {
    const std::exception_ptr failure = std::make_exception_ptr(RpcException(nError, "The session has ended."));
    // The table is emptied before the first call fails, so a caller that reacts with a new call
    // neither disturbs this loop nor has that call failed by it.
    for (const auto& [opcode, call] : std::exchange(mRequestCallbacks, {}))
        call->RespAction.TrySetException(failure);
}

} // namespace Game::Net
