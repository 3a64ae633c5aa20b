#include "net/NetTypes.h"
#include "tests/support/LeaderboardProcess.h"
#include "tests/support/RedisProcess.h"
#include "tests/tools/leaderboard/LoopbackClient.h"
#include "tests/tools/leaderboard/Requests.h"

#include <gmock/gmock.h>

#include <mutex>
#include <thread>

namespace Game::Leaderboard {
namespace {

using namespace Orvane::Testing;
using namespace testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* OutOfReach = "The boards are out of reach.";

/// What the players heard while they posted.
struct Heard {
    int Status;
    std::string Body;
    Clock::duration Wait;
    Clock::time_point When;
};

/// Players who post one update after another, each from a loopback address of two players, until the time is up.
std::vector<Heard> PostSideBySide(int nPort, int nPlayers, Clock::duration nFor) {
    std::mutex turn;
    std::vector<Heard> heard;
    const Clock::time_point end = Clock::now() + nFor;
    std::vector<std::jthread> players;
    for (int player = 0; player < nPlayers; ++player)
        players.emplace_back([&, player] {
            for (int score = 0; Clock::now() < end; ++score) {
                const Clock::time_point start = Clock::now();
                LoopbackClient client(nPort, fmt::format("127.0.0.{0}", 10 + player / 2));
                client.Send(PostOf(Request(fmt::format("player{0}", player), std::to_string(score))));
                const std::string reply = client.Receive(20s);
                const std::scoped_lock lock(turn);
                heard.push_back({StatusOf(reply), BodyOf(reply), Clock::now() - start, Clock::now()});
            }
        });
    players.clear();
    return heard;
}

TEST(LeaderboardOnRedis, AnswersEveryPlayerWithinTheBoardsDeadlineWhileRedisIsPaused) {
    constexpr int Players = 50;
    Net::RegisterNetTypes();
    const RedisProcess redis;
    LeaderboardProcess service({fmt::format("--redis {0} --store-deadline 1 --rate 100000", redis.Url()), ""});
    std::jthread pause([&] {
        std::this_thread::sleep_for(1s);
        redis.Pause();
        std::this_thread::sleep_for(4s);
        redis.Resume();
    });
    const Clock::time_point resumed = Clock::now() + 5s;
    const std::vector<Heard> heard = PostSideBySide(service.Port(), Players, 9s);
    pause.join();

    int unavailable = 0;
    for (const Heard& reply : heard) {
        EXPECT_THAT(reply.Status, AnyOf(200, 503));
        EXPECT_LT(reply.Wait, 2s) << "a reply in " << std::chrono::duration<double>(reply.Wait).count() << " s";
        if (reply.Status == 503) {
            EXPECT_EQ(reply.Body, OutOfReach);
            ++unavailable;
        }
        if (reply.When > resumed + 2s) {
            EXPECT_EQ(reply.Status, 200) << "two seconds after Redis went on";
        }
    }
    EXPECT_GE(unavailable, Players);
    EXPECT_TRUE(service.AwaitOutput("past the boards' deadline (503)", 65s)) << service.Output();
}

TEST(LeaderboardOnRedis, AnswersUntilRedisIsThereAndThenUsesIt) {
    Net::RegisterNetTypes();
    const int port = RedisProcess::FreePort();
    LeaderboardProcess service({fmt::format("--redis redis://127.0.0.1:{0} --rate 100000", port), ""});
    const std::string reply = Post(service.Port(), Request("a", "1"));
    EXPECT_EQ(StatusOf(reply), 503);
    EXPECT_EQ(BodyOf(reply), OutOfReach);
    const std::string reason = fmt::format("Redis at 127.0.0.1:{0} is out of reach: Connection refused", port);
    EXPECT_TRUE(service.AwaitOutput(reason + ". Requests are answered 503", 2s)) << service.Output();
    EXPECT_TRUE(service.AwaitOutput("1 failed by the boards (503): " + reason, 2s)) << service.Output();

    const RedisProcess redis(port);
    EXPECT_EQ(StatusOf(Post(service.Port(), Request("a", "2"))), 200);
}

} // namespace
} // namespace Game::Leaderboard
