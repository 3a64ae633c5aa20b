#pragma once

#include "net/requests/GameNetwork.h"
#include "net/transport/IMessageDispatcher.h"

namespace Game::Net {

/// Hands every packet of the transport to GameNetwork.
class NetworkClientDispatcher : public Orvane::Framework::IMessageDispatcher {
public:
    void Dispatch(const GameNetwork::SessionPtr& rSession, const Orvane::Framework::Packet& rPacket) override {
        GameNetwork::Instance().Run(rSession, rPacket);
    }
};

} // namespace Game::Net
