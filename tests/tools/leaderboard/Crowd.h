#pragma once

#include <atomic>
#include <chrono>
#include <thread>

namespace Game::Leaderboard {

/// Slow clients that each open a connection, send the start of a request and no more, and dial again as soon as the
/// service closes it, from loopback addresses of their own: 127.0.0.2 onwards. They stop with this object, or after
/// a minute at the latest.
class Crowd {
public:
    Crowd(int nPort, int nClients, int nAddresses);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Once every client has its first connection.
    void AwaitDialled() const;
    int Redials() const { return mRedials; }

private:
    void Run(std::stop_token rStop, int nPort, int nClients, int nAddresses);

    std::atomic<bool> mIsDialled = false;
    std::atomic<int> mRedials = 0;
    std::jthread mThread;
};

} // namespace Game::Leaderboard
