#pragma once

#include <chrono>

namespace Game::Leaderboard {

/// What the service grants its clients, so that none of them can keep it from the others.
struct ServerLimits {
    /// For the whole request, head and body, from the moment its connection is accepted; and again for the reply.
    std::chrono::milliseconds Deadline{5000};
    /// For the boards' answer, from the moment the request is whole; past it the request is answered 503.
    std::chrono::milliseconds StoreDeadline{2000};
    /// At most, since the open-file limit may allow fewer.
    int MostConnections = 10'000;
    int MostPerAddress = 32;
    /// Requests from one address, in a burst and then each second.
    int RequestsPerSecond = 10;
};

} // namespace Game::Leaderboard
