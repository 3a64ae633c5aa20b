#pragma once

#include "engine/platform/IPEndPoint.h"
#include "engine/reflect/Object.h"
#include "engine/task/Task.h"
#include "net/transport/Packet.h"

namespace Orvane::Framework {

class AService;

enum class ChannelType { Connect, Accept };

/// One connection that carries packets. A failure only raises ErrorCallback; its listener disposes the channel.
class AChannel : public Object {
public:
    /// Error codes beside the socket errors of a failed connect and ERR_PacketParserError.
    static constexpr int OtherFailure = -1;
    static constexpr int PeerClosed = 10052;

    std::uint32_t Id() const { return mId; }
    bool IsDisposed() const { return mIsDisposed; }
    Framework::ChannelType ChannelType() const { return mChannelType; }
    const IPEndPoint& RemoteAddress() const { return mRemoteAddress; }

    /// Queues the header and the first `nLength` bytes of the body, also before the connection is up.
    virtual void Send(ByteView rHeadBuffer, int nLength, ByteView rBodyBuffer) = 0;
    /// The next packet, which is valid until the next call. Disposing the channel fails it with DisposedError.
    virtual Task<Ptr<Packet>> Recv() = 0;
    virtual void Dispose();

    Event<Ptr<AChannel>, int> ErrorCallback;

protected:
    AChannel(const Ptr<AService>& rService, Framework::ChannelType nType, IPEndPoint rRemoteAddress);

    void OnError(int nError);

private:
    std::uint32_t mId;
    bool mIsDisposed = false;
    Framework::ChannelType mChannelType;
    IPEndPoint mRemoteAddress;
    std::weak_ptr<AService> mService;
};

} // namespace Orvane::Framework
