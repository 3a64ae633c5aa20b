#pragma once

#include "engine/platform/ByteStream.h"
#include "engine/platform/IPEndPoint.h"
#include "engine/reflect/Object.h"

namespace Orvane {

/// One TCP connection. Nothing blocks: what has to wait goes on in the frame loop. Failures are SocketErrors, and
/// writing to a peer that is gone is one of them, not a signal.
class TcpClient : public Object, public ByteStream {
public:
    virtual Task<> ConnectAsync(IPEndPoint rPeer) = 0;
    virtual IPEndPoint RemoteEndPoint() const = 0;
    /// Operations that are waiting fail in the next frame.
    virtual void Close() = 0;
};

class TcpListener : public Object {
public:
    virtual Task<Ptr<TcpClient>> AcceptAsync() = 0;
    virtual IPEndPoint LocalEndPoint() const = 0;
    /// An accept that is waiting fails in the next frame.
    virtual void Stop() = 0;
};

namespace Sockets {

/// Not connected yet.
Ptr<TcpClient> NewClient();
/// With address reuse and no delay; port 0 takes any free one.
Ptr<TcpListener> Listen(const IPEndPoint& rAddress);

/// Goes on with the operations that are ready; the frame loop calls it.
void PollAll();

} // namespace Sockets
} // namespace Orvane
