/*
 * Checks that a pool of store workers goes on answering while one of them is held, and that a
 * request whose deadline passes in the queue is refused without using the boards. The stores share
 * one latch and one call counter with the fixture: the player "stall" blocks a worker until the
 * latch opens. Replies arrive through callbacks, which are turned into futures to wait on.
 */
#include "tools/leaderboard/StorePool.h"

#include "net/NetTypes.h"
#include "tests/tools/leaderboard/Requests.h"

#include <gmock/gmock.h>

#include <future>
#include <latch>

namespace Game::Leaderboard {
namespace {

using namespace std::chrono_literals;
using Status = RankService::Status;
using Clock = StorePool::Clock;

/// Boards on which the player "stall" holds the worker until the test lets it go, as a store that hangs would.
class StallingStore : public RankStore {
public:
    StallingStore(std::latch& rRelease, std::atomic<int>& rCalls) : mRelease(rRelease), mCalls(rCalls) {}

    Net::UpdateRankResultParam Update(const Net::UpdateRankParam& rRequest) override {
        // Counted before the wait, so a call that is being held is included.
        ++mCalls;
        if (rRequest.info.uId == "stall")
            mRelease.wait();
        return {.selfRank = 0, .topN = std::vector<Net::RoleRankParam>{rRequest.info}};
    }

private:
    std::latch& mRelease;
    std::atomic<int>& mCalls;
};

class StorePoolTest : public testing::Test {
protected:
    StorePoolTest() { Net::RegisterNetTypes(); }

    ~StorePoolTest() override { Release(); }

    void Release() {
        // The latch starts at 1 and must not be counted below 0, so only the first call counts it
        // down. The destructor calls this again after tests that have already released it.
        if (!std::exchange(mIsReleased, true))
            mRelease.count_down();
    }

    std::unique_ptr<StorePool> PoolOf(int nWorkers) {
        return std::make_unique<StorePool>([this] { return std::make_unique<StallingStore>(mRelease, mCalls); },
                                           nWorkers, mTroubles);
    }

    std::future<RankService::Reply> Submit(StorePool& rPool, const std::string& rPlayer, Clock::duration nWithin) {
        // The callback shares the promise, which keeps it alive after this function has returned.
        auto reply = std::make_shared<std::promise<RankService::Reply>>();
        rPool.Submit(Request(rPlayer, "1"), Clock::now() + nWithin,
                     [reply](RankService::Reply rReply) { reply->set_value(std::move(rReply)); });
        return reply->get_future();
    }

    std::latch mRelease{1};
    bool mIsReleased = false;
    std::atomic<int> mCalls = 0;
    Troubles mTroubles;
};

TEST_F(StorePoolTest, AnswersOthersWhileOneWorkerIsHeld) {
    const auto pool = PoolOf(2);
    auto stalled = Submit(*pool, "stall", 60s);
    for (int count = 0; count < 20; ++count) {
        auto other = Submit(*pool, fmt::format("player{0}", count), 60s);
        // Ten seconds is well within the 60 s deadline, so a reply that waits for the held worker
        // fails here.
        ASSERT_EQ(other.wait_for(10s), std::future_status::ready);
        EXPECT_EQ(other.get().Code, Status::Ok);
    }
    EXPECT_EQ(stalled.wait_for(0s), std::future_status::timeout);
    Release();
    EXPECT_EQ(stalled.get().Code, Status::Ok);
}

TEST_F(StorePoolTest, AnswersARequestStillQueuedAtItsDeadlineWithoutTheBoards) {
    const auto pool = PoolOf(1);
    auto stalled = Submit(*pool, "stall", 60s);
    auto late = Submit(*pool, "late", 100ms);
    auto timely = Submit(*pool, "timely", 60s);
    // The only worker is held for 200 ms, so the 100 ms deadline of "late" passes in the queue
    // while "timely" has most of its minute left.
    std::this_thread::sleep_for(200ms);
    Release();

    EXPECT_EQ(stalled.get().Code, Status::Ok);
    const RankService::Reply reply = late.get();
    EXPECT_EQ(reply.Code, Status::Unavailable);
    EXPECT_EQ(reply.Body, "The boards are out of reach.");
    EXPECT_EQ(timely.get().Code, Status::Ok);
    // The two calls are "stall" and "timely". Waiting for the reply to "timely" first makes the
    // count final.
    EXPECT_EQ(mCalls, 2);
}

} // namespace
} // namespace Game::Leaderboard
