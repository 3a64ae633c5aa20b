/*
 * Opens TCP channels by accepting or connecting, and keeps them in one map by id until Remove or
 * Dispose takes them out. A channel goes into the map before it is started, so a lookup made
 * during the start already finds it.
 */
#include "net/transport/TService.h"

#include "net/transport/TChannel.h"

namespace Orvane::Framework {

Ptr<AChannel> TService::GetChannel(std::int64_t nId) const {
    const auto found = mIdChannels.find(nId);
    return found == mIdChannels.end() ? nullptr : found->second;
}

Task<Ptr<AChannel>> TService::AcceptChannel() {
    if (!mAcceptor)
        throw InvalidOperationError("service construct must use host and port param");
    const Ptr<TcpClient> client = co_await mAcceptor->AcceptAsync();
    const auto channel = std::make_shared<TChannel>(client, Share(this));
    mIdChannels[channel->Id()] = channel;
    channel->OnAccepted();
    co_return channel;
}

Ptr<AChannel> TService::ConnectChannel(const IPEndPoint& rEndPoint) {
    const auto channel = std::make_shared<TChannel>(Sockets::NewClient(), rEndPoint, Share(this));
    mIdChannels[channel->Id()] = channel;
    channel->ConnectAsync();
    return channel;
}

void TService::Remove(std::int64_t nId) {
    if (const auto removed = mIdChannels.extract(nId))
        removed.mapped()->Dispose();
}

void TService::Dispose() {
    // The map is emptied before the loop, so a Remove that arrives while a channel is being
    // disposed finds nothing and cannot invalidate the iteration.
    for (const auto& [id, channel] : std::exchange(mIdChannels, {}))
        channel->Dispose();
    if (const Ptr<TcpListener> acceptor = std::exchange(mAcceptor, nullptr))
        acceptor->Stop();
}

} // namespace Orvane::Framework
