#pragma once

#include <chrono>

namespace Game::Leaderboard {

/// What the service grants its clients, so that none of them can keep it from the others.
struct ServerLimits {
    /// For the whole request, head and body, from the moment its connection is accepted.
    std::chrono::milliseconds Deadline{5000};
    int MostConnections = 512;
    int MostPerAddress = 32;
    /// Requests from one address, in a burst and then each second.
    int RequestsPerSecond = 10;
};

} // namespace Game::Leaderboard
