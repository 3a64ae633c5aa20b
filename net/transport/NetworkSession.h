#pragma once

#include "core/collections/Dict.h"
#include "net/transport/AChannel.h"
#include "net/transport/IResponse.h"

namespace Orvane::Framework {

class NetworkClient;

/// One conversation over a channel: it frames what is sent and hands what arrives to its client's dispatcher.
class NetworkSession : public Object {
public:
    using RequestCallback = std::function<void(const IResponse&)>;

    static constexpr std::int64_t FirstId = 1000;

    NetworkSession(NetworkClient& rParent, Ptr<AChannel> rChannel);

    /// Receives until the session ends. The client starts it once the session is held and hears of failures.
    Task<> ReceiveLoop();

    std::int64_t Id() const { return mId; }
    bool IsDisposed() const { return mIsDisposed; }
    NetworkClient& Parent() const { return mParent; }
    const IPEndPoint& RemoteAddress() const { return mChannel->RemoteAddress(); }
    Framework::ChannelType ChannelType() const { return mChannel->ChannelType(); }

    /// Sends the first `nLength` bytes as one packet.
    void Send(int nOpcode, int nLength, ByteView rBytes);

    /// When the session ends, the callback gets a response that carries the session's Error.
    void SetRequestCallback(int nRequestId, RequestCallback rCallback);

    void Dispose();

    /// The code of the failure that is ending the session; 0 before and after.
    int Error = 0;

private:
    void Dispatch(const Packet& rPacket);

    std::int64_t mId;
    bool mIsDisposed = false;
    NetworkClient& mParent;
    Ptr<AChannel> mChannel;
    Core::Dict<int, RequestCallback> mRequestCallback;
};

} // namespace Orvane::Framework
