#pragma once

#include "engine/platform/IPEndPoint.h"

#include <memory>

namespace httplib {
class Server;
}

namespace Game::Leaderboard {

class RankService;

/// Takes POST requests to "/" and hands their bodies to the service.
class RankServer {
public:
    /// Listens from here on; port 0 takes any free one. Throws IoError when the address cannot be had.
    explicit RankServer(Orvane::IPEndPoint rAddress);
    ~RankServer();

    const Orvane::IPEndPoint& Address() const { return mAddress; }

    /// Answers until the process is ended, which is safe at any moment: each update is one transaction.
    void Serve(RankService& rService);

private:
    Orvane::IPEndPoint mAddress;
    std::unique_ptr<httplib::Server> mServer;
};

} // namespace Game::Leaderboard
