#pragma once

#include "core/TSingleton.h"
#include "engine/reflect/TypeOf.h"
#include "framework/events/INetMessage.h"
#include "net/transport/NetworkSession.h"

#include <stop_token>

namespace Game::Net {

/// The game's requests over one session. A packet carries no request id, so a response is matched by its opcode
/// alone, and only one call can wait for each. Packets that no call waits for go to NetworkEventMananger.
class GameNetwork : public Orvane::Core::TSingleton<GameNetwork> {
public:
    using INetMessage = Orvane::Framework::INetMessage;
    using SessionPtr = Orvane::Ptr<Orvane::Framework::NetworkSession>;

    /// The host is a numeric address.
    void Initialize(const std::string& rHost, int nPort);
    void Dispose();

    const SessionPtr& Session() const { return mSession; }
    /// Fails the calls that wait on the session it replaces.
    void SetSession(SessionPtr rSession);

    /// Both throw, and send nothing, for a body that a receiver would refuse as too long.
    void Send(int nReqOpcode, const INetMessage& rMessage);
    void Send(int nOpcode, int nLength, Orvane::ByteView rBytes);

    /// Sends the request and waits for the response. The task fails with RpcException when the call is refused, its
    /// response cannot be read or the session ends, and with Send's own failure when nothing could be sent.
    /// The token, which must be stopped on the main thread, cancels it.
    template <std::derived_from<INetMessage> TRespMessage>
    Orvane::Task<Orvane::Ptr<TRespMessage>> Call(int nReqOpcode, int nRespOpcode, const INetMessage& rRequest,
                                                 std::stop_token rToken = {}) {
        return As<TRespMessage>(StartCall(nReqOpcode, nRespOpcode, rRequest, Orvane::TypeOf<TRespMessage>(), rToken));
    }

    /// Handles one received packet.
    void Run(const SessionPtr& rSession, const Orvane::Framework::Packet& rPacket);

private:
    using Response = Orvane::Task<Orvane::Ptr<INetMessage>>;
    struct RequestCallback;

    friend TSingleton;
    GameNetwork() = default;

    template <class T>
    static Orvane::Task<Orvane::Ptr<T>> As(Response rResponse) {
        co_return std::static_pointer_cast<T>(co_await rResponse);
    }

    Response StartCall(int nReqOpcode, int nRespOpcode, const INetMessage& rRequest, const Orvane::Type& rRespMsgType,
                       const std::stop_token& rToken);
    void RequireUnclaimed(int nRespOpcode) const;
    /// Takes the call out of the table, unless it has left already; a later one may have its place by now.
    void Forget(const RequestCallback& rCall);
    void FailCalls(int nError);

    SessionPtr mSession;
    Orvane::Core::Dict<int, Orvane::Ptr<RequestCallback>> mRequestCallbacks;
    std::array<std::uint8_t, Orvane::Framework::Packet::MaxSize> mSendTempBytes{};
};

} // namespace Game::Net
