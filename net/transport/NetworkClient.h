#pragma once

#include "core/TSingleton.h"
#include "core/collections/IndexedDict.h"
#include "net/transport/AService.h"
#include "net/transport/IMessageDispatcher.h"
#include "net/transport/NetworkSession.h"

namespace Orvane::Framework {

enum class NetworkProtocol { TCP, KCP };

/// The front of the transport: it owns one service and the sessions opened through it. Any failure of a channel ends
/// its session. Only TCP is accepted as the protocol.
class NetworkClient : public Core::TSingleton<NetworkClient> {
public:
    /// As a client.
    void Initialize(NetworkProtocol nProtocol, Ptr<IMessageDispatcher> rMessageDispatcher);
    /// As a server, which makes a session of every connection; the caller sets MessageDispatcher. A failure throws an
    /// IoError that names the end point, with its cause nested in it.
    void Initialize(NetworkProtocol nProtocol, const IPEndPoint& rEndPoint);

    /// Returns before the connection is up. A failure is logged and gives none.
    Ptr<NetworkSession> Create(const IPEndPoint& rEndPoint);
    Task<Ptr<NetworkSession>> Accept();

    Ptr<NetworkSession> Get(std::int64_t nId) const { return mSessions[nId]; }
    /// Also disposes the session.
    void Remove(std::int64_t nId);

    const Ptr<AService>& Service() const { return mService; }
    void Update() { Deref(mService).Update(); }
    void Dispose();

    Ptr<IMessageDispatcher> MessageDispatcher;

private:
    friend TSingleton;
    NetworkClient() = default;

    void Use(Ptr<AService> rService);
    Ptr<NetworkSession> Open(const Ptr<AChannel>& rChannel);
    Task<> AcceptLoop();

    Ptr<AService> mService;
    Core::IndexedDict<std::int64_t, Ptr<NetworkSession>> mSessions;
    bool mIsDisposed = false;
};

} // namespace Orvane::Framework
