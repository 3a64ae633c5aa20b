#pragma once

#include "engine/base/Ptr.h"

namespace Orvane::Framework {

class NetworkSession;
struct Packet;

class IMessageDispatcher {
public:
    virtual ~IMessageDispatcher() = default;

    /// The next packet overwrites this one, so it must be decoded or copied during the call.
    virtual void Dispatch(const Ptr<NetworkSession>& rSession, const Packet& rPacket) = 0;
};

} // namespace Orvane::Framework
