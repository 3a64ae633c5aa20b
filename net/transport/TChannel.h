#pragma once

#include "engine/net/Sockets.h"
#include "net/transport/AChannel.h"
#include "net/transport/PacketParser.h"

namespace Orvane::Framework {

/// A channel over TCP. Its loops keep it alive, so they cannot start in a constructor: after std::make_shared, call
/// ConnectAsync on an outgoing channel and OnAccepted on an accepted one.
class TChannel : public AChannel {
public:
    /// With this many bytes waiting for Recv, reading pauses and TCP holds the peer back.
    static constexpr int MostUnread = 64 * 1024;

    TChannel(Ptr<TcpClient> rTcpClient, IPEndPoint rEndPoint, const Ptr<AService>& rService);
    TChannel(Ptr<TcpClient> rTcpClient, const Ptr<AService>& rService);

    Task<> ConnectAsync();
    void OnAccepted() { StartLoops(); }

    void Send(ByteView rHeadBuffer, int nLength, ByteView rBodyBuffer) override;
    Task<Ptr<Packet>> Recv() override;
    void Dispose() override;

private:
    using RecvRequest = CompletionSource<Ptr<Packet>>;

    void StartLoops();
    Task<> SendLoop();
    Task<> ReceiveLoop();
    void AnswerRecv();
    void OnConnectFailure(const std::exception_ptr& rFailure);
    void OnLoopFailure(const std::exception_ptr& rFailure);

    Ptr<TcpClient> mTcpClient;
    Core::CircularBuffer mRecvBuffer;
    Core::CircularBuffer mSendBuffer;
    PacketParser mParser{mRecvBuffer};
    bool mIsSending = false;
    bool mIsConnected = false;
    std::optional<RecvRequest> mRecvTcs; ///< held while a caller waits for a packet
};

} // namespace Orvane::Framework
