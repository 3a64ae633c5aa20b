#pragma once

#include "tools/leaderboard/ClientRate.h"
#include "tools/leaderboard/RequestFront.h"

#include <memory>

namespace Game::Leaderboard {

class RankService;
class ArrivalServer;

/// Takes POST requests to "/" and hands their bodies to the service, one request a connection. A client past its rate
/// is answered 429 and changes nothing.
class RankServer {
public:
    /// Listens from here on; port 0 takes any free one. Throws IoError when the address cannot be had.
    RankServer(Orvane::IPEndPoint rAddress, const ServerLimits& rLimits);
    ~RankServer();

    const Orvane::IPEndPoint& Address() const { return mFront.Address(); }

    /// Answers until the process is ended, which is safe at any moment: each update is one transaction.
    void Serve(RankService& rService);

private:
    RequestFront mFront;
    ClientRate mRate;
    std::unique_ptr<ArrivalServer> mServer;
};

} // namespace Game::Leaderboard
