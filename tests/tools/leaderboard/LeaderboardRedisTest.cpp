#include "net/NetTypes.h"
#include "tests/support/LeaderboardProcess.h"
#include "tests/support/RedisProcess.h"
#include "tests/support/Shell.h"
#include "tests/tools/leaderboard/LoggedCounts.h"
#include "tests/tools/leaderboard/LoopbackClient.h"
#include "tests/tools/leaderboard/Requests.h"
#include "tools/leaderboard/RedisConnection.h"
#include "tools/leaderboard/RedisRankStore.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <csignal>
#include <map>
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
    int Player;
    int Status;
    std::string Body;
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
                LoopbackClient client(nPort, fmt::format("127.0.0.{0}", 10 + player / 2));
                client.Send(PostOf(Request(fmt::format("player{0}", player), std::to_string(score))));
                const std::string reply = client.Receive(Patiently);
                const std::scoped_lock lock(turn);
                heard.push_back({player, StatusOf(reply), BodyOf(reply)});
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
    const std::vector<Heard> heard = PostSideBySide(service.Port(), Players, 9s);
    pause.join();

    // A service that waited on Redis past the boards' deadline would answer each of them only once it went on again.
    int unavailable = 0;
    std::map<int, int> lastStatus;
    for (const Heard& reply : heard) {
        EXPECT_THAT(reply.Status, AnyOf(200, 503));
        if (reply.Status == 503) {
            EXPECT_EQ(reply.Body, OutOfReach);
            ++unavailable;
        }
        lastStatus[reply.Player] = reply.Status;
    }
    EXPECT_GE(unavailable, Players);
    EXPECT_EQ(lastStatus.size(), std::size_t{Players});
    for (const auto& [player, status] : lastStatus)
        EXPECT_EQ(status, 200) << "player " << player << ", once Redis went on again";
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
    EXPECT_TRUE(service.AwaitOutput(reason + ". Requests are answered 503", Patiently)) << service.Output();
    EXPECT_TRUE(service.AwaitOutput("1 failed by the boards (503): " + reason, Patiently)) << service.Output();

    const RedisProcess redis(port);
    EXPECT_EQ(StatusOf(Post(service.Port(), Request("a", "2"))), 200);
}

/// The boards' deadline passes while Redis is paused; each refusal is one line's count, not two.
TEST(LeaderboardOnRedis, CountsEachRefusalOnceWhileRedisIsPaused) {
    constexpr int Players = 20;
    Net::RegisterNetTypes();
    const RedisProcess redis;
    LeaderboardProcess service({fmt::format("--redis {0} --store-deadline 1 --rate 100000", redis.Url()), ""});
    EXPECT_EQ(StatusOf(Post(service.Port(), Request("a", "1"), "127.0.0.1", Patiently)), 200);
    redis.Pause();
    std::atomic<int> unavailable = 0;
    {
        std::vector<std::jthread> players;
        for (int player = 0; player < Players; ++player)
            players.emplace_back([&, player] {
                LoopbackClient client(service.Port(), fmt::format("127.0.0.{0}", 2 + player));
                client.Send(PostOf(Request(fmt::format("p{0}", player), "1")));
                unavailable += StatusOf(client.Receive(Patiently)) == 503 ? 1 : 0;
            });
    }
    redis.Resume();
    EXPECT_EQ(unavailable, Players);
    EXPECT_EQ(StatusOf(Post(service.Port(), Request("a", "2"), "127.0.0.1", Patiently)), 200);
    const int status = service.Stop(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::map<std::string, int> counts = LoggedCounts(service.Output());
    EXPECT_EQ(counts["past the boards' deadline (503)"] + counts["failed by the boards (503)"], Players)
        << service.Output();
}

TEST(LeaderboardOnRedis, WarnsOfAnEvictingPolicyAtTheStartAndAfterRedisStartsAgain) {
    Net::RegisterNetTypes();
    for (const char* policy : {"allkeys-lru", "volatile-ttl"}) {
        const int port = RedisProcess::FreePort();
        const std::string warning = fmt::format(
            "Redis at 127.0.0.1:{0} has the maxmemory-policy {1}: once it is full it removes keys", port, policy);
        const std::string options = fmt::format("--maxmemory 100mb --maxmemory-policy {0}", policy);
        std::optional<RedisProcess> redis(std::in_place, port, options);
        LeaderboardProcess service({fmt::format("--redis {0} --rate 100000", redis->Url()), ""});
        EXPECT_TRUE(service.AwaitOutput(warning, Patiently)) << service.Output();
        for (int count = 0; count < 20; ++count)
            EXPECT_EQ(StatusOf(Post(service.Port(), Request(fmt::format("p{0}", count), "1"), "127.0.0.1", Patiently)),
                      200);

        redis.reset();
        redis.emplace(port, options);
        const std::size_t before = service.Output().size();
        std::string reply;
        for (int count = 0; count < 20 && StatusOf(reply) != 200; ++count)
            reply = Post(service.Port(), Request("a", "2"), "127.0.0.1", Patiently);
        EXPECT_EQ(StatusOf(reply), 200);
        EXPECT_TRUE(service.AwaitOutput(warning, Patiently, before)) << service.Output();
        EXPECT_EQ(service.Output().find(warning, service.Output().find(warning, before) + 1), std::string::npos)
            << "one warning for all the workers";
    }
    const RedisProcess keeping(RedisProcess::FreePort(), "--maxmemory 100mb --maxmemory-policy noeviction");
    LeaderboardProcess service({fmt::format("--redis {0} --rate 100000", keeping.Url()), ""});
    EXPECT_EQ(StatusOf(Post(service.Port(), Request("a", "1"), "127.0.0.1", Patiently)), 200);
    EXPECT_FALSE(service.AwaitOutput("maxmemory-policy", 300ms)) << service.Output();
}

/// A Redis that is away may come back; one that refuses the login or the database never will.
TEST(LeaderboardOnRedis, DoesNotStartWithALoginOrDatabaseThatRedisRefuses) {
    const RedisProcess redis(RedisProcess::FreePort(), "--requirepass 'a/b@c:d%e'");
    const std::string place = fmt::format("127.0.0.1:{0}", redis.Port());
    const std::vector<std::pair<std::string, std::string>> cases = {
        {fmt::format("redis://:wrong@{0}", place), "WRONGPASS"},
        {fmt::format("redis://{0}", place), "NOAUTH"},
        {fmt::format("redis://:a%2Fb%40c%3Ad%25e@{0}/99", place), "DB index is out of range"},
        {fmt::format("redis://:a/b@c:d%e@{0}", place), "holds a % that is not followed by two hexadecimal digits"},
        {fmt::format("redis://:a%2Fb%40c%3Ad%25e@{0}/three", place), "names no database number"},
    };
    for (const auto& [url, reason] : cases) {
        const ShellResult result = RunShell(
            fmt::format("timeout 20 '{0}' --port 0 --redis '{1}'", LeaderboardProcess::Program().string(), url));
        EXPECT_EQ(result.Status, 1) << url;
        EXPECT_THAT(result.Output, HasSubstr(reason)) << url;
        EXPECT_THAT(result.Output, Not(HasSubstr("http://"))) << url;
    }
}

TEST(LeaderboardOnRedis, TakesAPercentEncodedPassword) {
    Net::RegisterNetTypes();
    const RedisProcess redis(RedisProcess::FreePort(), "--requirepass 'a/b@c:d%e'");
    LeaderboardProcess service(
        {fmt::format("--redis 'redis://:a%2Fb%40c%3Ad%25e@127.0.0.1:{0}/2' --rate 100000", redis.Port()), ""});
    EXPECT_EQ(StandingAfter(service.Port(), Request("a", "1", "Ann")), "0 Ann");
    RedisConnection direct(fmt::format("redis://default:a%2Fb%40c%3Ad%25e@127.0.0.1:{0}/2", redis.Port()));
    EXPECT_EQ(direct.Command({"ZCARD", RedisRankStore::KeysOf("Score").front()}).Number, 1);
}

/// Entries that another client put there, or whose name has gone.
TEST(LeaderboardOnRedis, PassesOverEntriesThatTheGameCannotShowAndCountsThem) {
    Net::RegisterNetTypes();
    const RedisProcess redis;
    LeaderboardProcess service({fmt::format("--redis {0} --rate 100000", redis.Url()), ""});
    EXPECT_EQ(StandingAfter(service.Port(), Request("a", "5", "Ann")), "0 Ann");
    EXPECT_EQ(StandingAfter(service.Port(), Request("b", "3", "Bo")), "1 Ann Bo");
    const std::vector<std::string> keys = RedisRankStore::KeysOf("Score");
    RedisConnection direct(redis.Url());
    direct.Command({"ZADD", keys[0], "+inf", "x1", "1e300", "x2", "-5", "x3", "4", "x4", "4", "x5"});
    direct.Command({"HSET", keys[3], "x5", std::string(300, 'n')});
    direct.Command({"HSET", keys[4], "x5", "headIcon0"});

    EXPECT_EQ(StandingAfter(service.Port(), Request("c", "4.5", "Cy")), "1 Ann Cy Bo");
    EXPECT_EQ(StandingAfter(service.Port(), Request("b", "9", "Bo")), "0 Bo Ann Cy");
    EXPECT_EQ(service.Stop(SIGTERM), 0);
    // Two above the largest score, one with too long a name and one without, each time.
    EXPECT_THAT(LoggedCounts(service.Output()), ElementsAre(Pair("entries of the boards passed over as damaged", 8)))
        << service.Output();
}

} // namespace
} // namespace Game::Leaderboard
