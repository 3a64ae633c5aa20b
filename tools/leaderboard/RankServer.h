#pragma once

#include "engine/platform/IPEndPoint.h"
#include "tools/leaderboard/ServerLimits.h"
#include "tools/leaderboard/StorePool.h"

#include <memory>

namespace Game::Leaderboard {

/// Takes POST requests to "/", one a connection, and hands their bodies to the store pool. One thread reads and writes
/// every connection at once, so that a client that sends a byte at a time holds no one else: each request has its
/// deadline, and so has the boards' answer. A client past its rate is answered 429 and changes nothing; at a cap on
/// connections, the oldest that has not sent its whole request yet is pushed out for the new one. Each reply is
/// followed by a lingering close.
class RankServer {
public:
    /// Listens from here on; port 0 takes any free one. Throws IoError when the address cannot be had.
    RankServer(Orvane::IPEndPoint rAddress, const ServerLimits& rLimits, std::unique_ptr<StorePool> rStores,
               Troubles& rTroubles);
    ~RankServer();

    const Orvane::IPEndPoint& Address() const;

    /// Answers until SIGTERM or SIGINT: then it takes no more connections, answers each request that it has taken
    /// within its deadline and returns. Ending the process otherwise is safe too, since each update is one
    /// transaction, but loses the answers under way.
    void Serve();

private:
    friend class Connection;
    class State;
    std::unique_ptr<State> mState;
};

} // namespace Game::Leaderboard
