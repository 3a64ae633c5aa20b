#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Bench {

/// What a stretch of load achieved.
struct Throughput {
    int Updates = 0;  ///< answered in full
    int Failures = 0; ///< answered otherwise, or not at all
    double Seconds = 0;

    double PerSecond() const { return Seconds > 0 ? Updates / Seconds : 0; }
};

/// What each load sends: a new score for one of the players "filler1" to "fillerN" of the board "Score", chosen at
/// random.
struct Players {
    int Count;
    int Senders;
    std::chrono::duration<double> Time;
};

/// Each sender posts one update after the other over a connection of its own, as the game does, to the services'
/// ports in turn, from loopback addresses of their own.
Throughput PostUpdates(const std::vector<int>& rPorts, const Players& rPlayers);

/// Each sender calls the service's update script straight on Redis, by its digest, one call after the other.
Throughput CallScript(const std::string& rRedisUrl, const Players& rPlayers);

} // namespace Bench
