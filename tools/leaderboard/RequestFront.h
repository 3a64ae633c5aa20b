#pragma once

#include "engine/platform/IPEndPoint.h"
#include "tools/leaderboard/Connection.h"
#include "tools/leaderboard/RequestEnd.h"
#include "tools/leaderboard/ServerLimits.h"

#include <functional>
#include <string>
#include <vector>

namespace Game::Leaderboard {

/// A request that has arrived whole, or as much of one as the service reads.
struct Arrival {
    Connection Client;
    std::string Bytes;
};

/// Accepts the connections and reads their requests, all on one thread that waits on every socket at once. A worker
/// that read its own request would be held by a client that sends one byte at a time, and a read time-out would never
/// end such a trickle; here a request has its deadline, and a worker gets only what has arrived. A connection beyond a
/// cap is closed at once, one past its deadline as soon as that passes.
class RequestFront {
public:
    /// The most that is read of one request: more than the service accepts, so that it can say so.
    static constexpr std::size_t LargestRead = 64 * 1024;

    /// Listens from here on; port 0 takes any free one. Throws IoError when the address cannot be had.
    RequestFront(Orvane::IPEndPoint rAddress, const ServerLimits& rLimits);
    ~RequestFront();
    RequestFront(const RequestFront&) = delete;
    RequestFront& operator=(const RequestFront&) = delete;

    const Orvane::IPEndPoint& Address() const { return mAddress; }

    /// Accepts and reads until the process is ended, handing each arrival over on this thread.
    void Run(const std::function<void(Arrival)>& rHandOver);

private:
    using Clock = std::chrono::steady_clock;

    struct Reading {
        Arrival Request;
        Clock::time_point Deadline;
        RequestEnd End;
    };

    enum class Progress { Waiting, Whole, Gone };

    static Progress ReadMore(Reading& rReading);
    void AcceptWaiting(std::vector<Reading>& rReadings);

    Orvane::IPEndPoint mAddress;
    ServerLimits mLimits;
    int mListener = -1;
    std::shared_ptr<ConnectionTally> mTally;
};

} // namespace Game::Leaderboard
