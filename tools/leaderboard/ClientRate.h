#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Game::Leaderboard {

/// How many requests each client address may make: as many in a burst as in one second, and then that many a second.
class ClientRate {
public:
    using Clock = std::chrono::steady_clock;

    explicit ClientRate(int nPerSecond) : mPerSecond(nPerSecond) {}

    /// Counts the request and says whether it is within the rate. Any thread may call it.
    bool Admit(const std::string& rAddress, Clock::time_point nNow = Clock::now());

private:
    struct Allowance {
        double Requests = 0;
        Clock::time_point Since;
    };

    double Refilled(const Allowance& rAllowance, Clock::time_point nNow) const;
    void ForgetTheIdle(Clock::time_point nNow);

    std::mutex mTurn;
    double mPerSecond;
    std::unordered_map<std::string, Allowance> mClients;
};

} // namespace Game::Leaderboard
