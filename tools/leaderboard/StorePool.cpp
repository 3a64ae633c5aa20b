/*
 * Requests pass through one locked queue to worker threads, each answering with the one service it
 * was given at the start. The oldest goes first, and its Done runs on the worker.
 */
#include "tools/leaderboard/StorePool.h"

namespace Game::Leaderboard {

StorePool::StorePool(const Opener& rOpen, int nWorkers, Troubles& rTroubles) {
    for (int count = 0; count < nWorkers; ++count)
        mServices.push_back(std::make_unique<RankService>(rOpen(), &rTroubles));
    // Only once every store is open: had an opener thrown with a thread already running,
    // destroying that unjoined thread would end the process.
    for (const auto& service : mServices)
        mWorkers.emplace_back([this, &rService = *service] { Work(rService); });
}

StorePool::~StorePool() {
    {
        const std::scoped_lock lock(mTurn);
        mIsEnding = true;
        // No time lies before this one, so the workers answer what is left without the stores.
        for (Job& job : mJobs)
            job.Deadline = Clock::time_point::min();
    }
    mQueued.notify_all();
    for (std::thread& worker : mWorkers)
        worker.join();
}

void StorePool::Submit(std::string rBody, Clock::time_point nDeadline, Done rDone) {
    {
        const std::scoped_lock lock(mTurn);
        mJobs.push_back({std::move(rBody), nDeadline, std::move(rDone)});
    }
    mQueued.notify_one();
}

void StorePool::Work(RankService& rService) {
    for (;;) {
        std::unique_lock lock(mTurn);
        mQueued.wait(lock, [this] { return mIsEnding || !mJobs.empty(); });
        if (mJobs.empty())
            return;
        Job job = std::move(mJobs.front());
        mJobs.pop_front();
        // A slow store must not hold the queue.
        lock.unlock();
        job.Finish(Clock::now() < job.Deadline ? rService.Answer(job.Body)
                                               : RankService::OutOfReach(Troubles::Kind::LateBoards));
    }
}

} // namespace Game::Leaderboard
