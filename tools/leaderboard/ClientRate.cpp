/*
 * Limits requests with a token bucket for each address. Admit holds the lock throughout, refills
 * the client's allowance for the time since its last request, and takes one request from it if
 * there is a whole one.
 */
#include "tools/leaderboard/ClientRate.h"

#include <algorithm>

namespace Game::Leaderboard {
namespace {

/// The table is swept of clients who have their whole allowance again once it holds this many.
constexpr std::size_t ClientsBeforeSweep = 10000;

} // namespace

bool ClientRate::Admit(const std::string& rAddress, Clock::time_point nNow) {
    const std::scoped_lock lock(mTurn);
    if (mClients.size() >= ClientsBeforeSweep)
        ForgetTheIdle(nNow);
    Allowance& allowance = mClients.try_emplace(rAddress, Allowance{mPerSecond, nNow}).first->second;
    // A refused request keeps its fraction: at 2 a second, 0.5 left and 0.1 s of waiting make 0.7,
    // which is refused but stays.
    allowance = {Refilled(allowance, nNow), nNow};
    if (allowance.Requests < 1)
        return false;
    allowance.Requests -= 1;
    return true;
}

double ClientRate::Refilled(const Allowance& rAllowance, Clock::time_point nNow) const {
    const std::chrono::duration<double> waited = nNow - rAllowance.Since;
    return std::min(mPerSecond, rAllowance.Requests + waited.count() * mPerSecond);
}

void ClientRate::ForgetTheIdle(Clock::time_point nNow) {
    // A full allowance is what a new address gets, so forgetting these clients changes no later
    // answer.
    std::erase_if(mClients, [&](const auto& rClient) { return Refilled(rClient.second, nNow) >= mPerSecond; });
}

} // namespace Game::Leaderboard
