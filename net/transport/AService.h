#pragma once

#include "net/transport/AChannel.h"

namespace Orvane::Framework {

/// Opens and owns the channels of one network client. Make one with std::make_shared.
class AService : public Object {
public:
    virtual Ptr<AChannel> GetChannel(std::int64_t nId) const = 0;
    virtual Task<Ptr<AChannel>> AcceptChannel() = 0;
    /// Returns at once; the connection comes up, or fails, in a later frame.
    virtual Ptr<AChannel> ConnectChannel(const IPEndPoint& rEndPoint) = 0;
    /// Also disposes the channel.
    virtual void Remove(std::int64_t nId) = 0;
    virtual void Update() = 0;
    virtual void Dispose() = 0;

    /// Where it listens, which tells the port that was taken for port 0. Throws NullError if it does not listen.
    virtual IPEndPoint LocalEndPoint() const = 0;

    std::uint32_t NewChannelId() { return ++mLastChannelId; }

private:
    std::uint32_t mLastChannelId = 0;
};

} // namespace Orvane::Framework
