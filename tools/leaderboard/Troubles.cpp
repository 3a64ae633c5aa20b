/*
 * Troubles add up per kind under one mutex, with the last detail of each, until a line is due;
 * writing it clears them and starts the next interval. Count writes the line itself when it can,
 * and LogIfDue brings out what is left when no further trouble comes.
 */
#include "tools/leaderboard/Troubles.h"

#include "engine/base/Log.h"

#include <numeric>

namespace Game::Leaderboard {
namespace {

// Indexed by Kind, so in its order; with a text too few this would still compile, and end in a
// null pointer.
constexpr std::array<const char*, Troubles::KindCount> Meanings = {
    "pushed out at a connection cap (503)",
    "refused at a connection cap (503)",
    "past the request deadline (408)",
    "too large (413)",
    "with too large a head (431)",
    "malformed (400)",
    "no update of a board (400, 404)",
    "past the rate (429)",
    "past the boards' deadline (503)",
    "failed by the boards (503)",
    "connections not taken",
    "entries of the boards passed over as damaged",
};

} // namespace

Troubles::Troubles(Clock::duration nEvery, Clock::time_point nNow) : mEvery(nEvery), mLastLine(nNow) {}

void Troubles::Count(Kind eKind, std::string_view rDetail, Clock::time_point nNow) {
    const std::scoped_lock lock(mTurn);
    const auto kind = static_cast<std::size_t>(eKind);
    ++mCounts[kind];
    if (!rDetail.empty())
        mDetails[kind] = rDetail;
    // With an interval of a minute, a trouble 10 s after a line waits, and one at 60 s is logged
    // together with it. The very first waits for nothing.
    if (!mHasLogged || nNow >= mLastLine + mEvery)
        Log(nNow);
}

void Troubles::LogIfDue(Clock::time_point nNow) {
    const std::scoped_lock lock(mTurn);
    if (nNow >= mLastLine + mEvery && std::accumulate(mCounts.begin(), mCounts.end(), 0) > 0)
        Log(nNow);
}

void Troubles::LogNow(Clock::time_point nNow) {
    const std::scoped_lock lock(mTurn);
    if (std::accumulate(mCounts.begin(), mCounts.end(), 0) > 0)
        Log(nNow);
}

// Callers hold mTurn, which one thread cannot lock twice.
void Troubles::Log(Clock::time_point nNow) {
    std::string counts;
    for (std::size_t kind = 0; kind < KindCount; ++kind) {
        if (mCounts[kind] == 0)
            continue;
        counts += fmt::format("{0}{1} {2}", counts.empty() ? "" : ", ", mCounts[kind], Meanings[kind]);
        if (!mDetails[kind].empty())
            counts += fmt::format(": {0}", mDetails[kind]);
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(nNow - mLastLine).count();
    const bool hasFailed = mCounts[static_cast<std::size_t>(Kind::BoardsFailed)] > 0 ||
                           mCounts[static_cast<std::size_t>(Kind::AcceptFailed)] > 0;
    Orvane::Log::Write(hasFailed ? Orvane::Log::Level::Error : Orvane::Log::Level::Warning,
                       fmt::format("In the last {0} s: {1}.", seconds, counts));
    mCounts = {};
    mDetails = {};
    mLastLine = nNow;
    mHasLogged = true;
}

} // namespace Game::Leaderboard
