#pragma once

#include "tools/leaderboard/RankService.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Game::Leaderboard {

/// Answers requests on threads of its own, each with a store of its own (for Redis, a connection each), so that a
/// store that is slow or out of reach holds up only the requests that wait for it, never the reading and writing of
/// the others. A request that is still queued at its deadline is not taken to the store any more: its answer would
/// come too late to be heard.
class StorePool {
public:
    using Clock = std::chrono::steady_clock;
    using Opener = std::function<std::unique_ptr<RankStore>()>;
    /// Called on a worker's thread.
    using Done = std::function<void(RankService::Reply)>;

    /// Opens a store for each worker, on this thread.
    StorePool(const Opener& rOpen, int nWorkers, Troubles& rTroubles);
    /// Answers what is queued, late as it is, then ends the workers.
    ~StorePool();
    StorePool(const StorePool&) = delete;
    StorePool& operator=(const StorePool&) = delete;

    void Submit(std::string rBody, Clock::time_point nDeadline, Done rDone);

private:
    struct Job {
        std::string Body;
        Clock::time_point Deadline;
        Done Finish;
    };

    void Work(RankService& rService);

    std::mutex mTurn;
    std::condition_variable mQueued;
    std::deque<Job> mJobs;
    bool mIsEnding = false;
    std::vector<std::unique_ptr<RankService>> mServices;
    std::vector<std::thread> mWorkers;
};

} // namespace Game::Leaderboard
