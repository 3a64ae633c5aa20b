#pragma once

#include "engine/net/Sockets.h"
#include "net/transport/AService.h"

#include <map>

namespace Orvane::Framework {

/// The service of TCP channels.
class TService : public AService {
public:
    /// For outgoing connections only.
    TService() = default;
    /// Listens from here on.
    explicit TService(const IPEndPoint& rEndPoint) : mAcceptor(Sockets::Listen(rEndPoint)) {}

    Ptr<AChannel> GetChannel(std::int64_t nId) const override;
    Task<Ptr<AChannel>> AcceptChannel() override;
    Ptr<AChannel> ConnectChannel(const IPEndPoint& rEndPoint) override;
    void Remove(std::int64_t nId) override;
    /// The engine polls the sockets, which leaves nothing to do here.
    void Update() override {}
    void Dispose() override;
    IPEndPoint LocalEndPoint() const override { return Deref(mAcceptor).LocalEndPoint(); }

private:
    Ptr<TcpListener> mAcceptor;
    std::map<std::int64_t, Ptr<AChannel>> mIdChannels;
};

} // namespace Orvane::Framework
