#include "tests/support/LeaderboardProcess.h"
#include "tests/tools/leaderboard/Crowd.h"
#include "tests/tools/leaderboard/LoopbackClient.h"
#include "tests/tools/leaderboard/ProgramTest.h"
#include "tests/tools/leaderboard/Requests.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace Game::Leaderboard {
namespace {

using namespace Orvane::Testing;
using namespace testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class LeaderboardCrowdTest : public ProgramTest {};

INSTANTIATE_TEST_SUITE_P(Stores, LeaderboardCrowdTest, Values(StoreKind::Sqlite, StoreKind::Redis), &NameOfStore);

void ExpectAPlayerAnswered(int nPort, const std::string& rWhy) {
    const std::string reply = Post(nPort, Request("player", "1"));
    EXPECT_EQ(StatusOf(reply), 200) << rWhy << ": " << reply;
}

/// The processor time that the process has had so far.
std::chrono::duration<double> ProcessorTimeOf(int nProcess) {
    std::ifstream stat(fmt::format("/proc/{0}/stat", nProcess));
    std::string field;
    // The name, in parentheses, may hold blanks; the times are the 14th and 15th fields.
    std::getline(stat, field, ')');
    double user = 0;
    double system = 0;
    for (int index = 3; index <= 13; ++index)
        stat >> field;
    stat >> user >> system;
    return std::chrono::duration<double>((user + system) / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

/// The test's own clients need a file each.
void RaiseOwnFileLimit(rlim_t nAtLeast) {
    rlimit limit = {};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max(limit.rlim_cur, std::min(nAtLeast, limit.rlim_max));
    setrlimit(RLIMIT_NOFILE, &limit);
}

TEST_P(LeaderboardCrowdTest, RefusesFramingThatItCannotTakeWithItsOwnStatusAndGoesOnAnswering) {
    struct Case {
        std::string Name;
        std::string Bytes;
        int Status;
        bool IsFinished = false; ///< the client sends no more after these bytes
    };
    const std::string head = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
    std::string manyChunks = chunked;
    for (int count = 0; count < 3; ++count)
        manyChunks += fmt::format("1000\r\n{0}\r\n", std::string(0x1000, 'a'));
    const std::vector<Case> cases = {
        {"a chunk size that wraps the sum", chunked + "ffffffffffffffec\r\n" + std::string(8, 'a'), 413},
        {"a chunk size past 64 bits", chunked + "10000000000000000\r\nabcd\r\n0\r\n\r\n", 400},
        {"a negative chunk size", chunked + "-5\r\nabcd\r\n0\r\n\r\n", 400},
        {"chunks that add up to too much", manyChunks + "0\r\n\r\n", 413},
        {"a length past 64 bits", head + "Content-Length: 99999999999999999999999\r\n\r\n", 400},
        {"a length too large", head + "Content-Length: 20000\r\n\r\n", 413},
        {"two lengths", head + "Content-Length: 5\r\nContent-Length: 6\r\n\r\nabcdef", 400},
        {"a length beside chunks", head + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
        {"a head too large", head + "X-Large: " + std::string(9000, 'a') + "\r\n\r\n", 431},
        {"no HTTP at all", "GARBAGE\r\n\r\n", 400},
        {"a body cut short", head + "Content-Length: 10\r\n\r\nabc", 400, true},
        {"another path", "POST /boards HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 404},
        {"another method", "GET / HTTP/1.1\r\n\r\n", 404},
    };
    LeaderboardProcess service(On("--rate 100000"));
    for (const Case& test : cases) {
        LoopbackClient client(service.Port());
        client.Send(test.Bytes);
        if (test.IsFinished)
            client.Finish();
        // Waiting for the request's deadline would end in another status.
        const std::string reply = client.Receive(Patiently);
        EXPECT_TRUE(client.IsClosed()) << test.Name;
        EXPECT_EQ(StatusOf(reply), test.Status) << test.Name << ": " << reply;
        ExpectAPlayerAnswered(service.Port(), "after " + test.Name);
    }
    EXPECT_TRUE(service.AwaitOutput("too large (413)", Patiently)) << service.Output();
}

/// Each of the crowd is pushed out in turn, and dials again at once, so the cap stays full all the while. Those of the
/// crowd that do not fit wait in the listener's queue, where a player's connection waits behind them: 200 here, few
/// enough for a build with sanitizers on a loaded machine. Each player is answered while the crowd still redials: a
/// service that served the crowd first would answer a player only once the crowd had given up.
TEST_P(LeaderboardCrowdTest, AnswersPlayersBesideARedialingCrowdFromFortyAddresses) {
    constexpr int Slow = 1200;
    constexpr int Cap = 1000;
    constexpr int Players = 20;
    RaiseOwnFileLimit(Slow + 200);
    LeaderboardProcess service(On(fmt::format("--connections {0} --deadline 30 --rate 100000", Cap)));
    const Crowd crowd(service.Port(), Slow, 40);
    crowd.AwaitDialled();
    int redials = 0;
    for (int player = 0; player < Players; ++player) {
        ExpectAPlayerAnswered(service.Port(), fmt::format("player {0}", player));
        redials = crowd.Redials();
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_GT(redials, Slow - Cap);
    // The crowd still redials once the last player has been answered.
    const Clock::time_point end = Clock::now() + Patiently;
    while (crowd.Redials() == redials && Clock::now() < end)
        std::this_thread::sleep_for(10ms);
    EXPECT_GT(crowd.Redials(), redials);
    EXPECT_TRUE(service.AwaitOutput("pushed out at a connection cap (503)", Patiently)) << service.Output();
}

/// With room for no more files than it has connections, a service whose connections were not capped by its limit would
/// fail to accept the next one, and try again at once, for ever.
TEST_P(LeaderboardCrowdTest, SizesItsConnectionsByTheLimitOfOpenFilesRaisedToTheHardLimit) {
    struct Case {
        std::string Limit;
        int Idle;
        bool IsAnyPushedOut;
    };
    RaiseOwnFileLimit(1000);
    for (const Case& test : {Case{"64:64", 150, true}, Case{"64:2048", 300, false}}) {
        LeaderboardProcess service(On("--deadline 30 --rate 100000", fmt::format("prlimit --nofile={0}", test.Limit)));
        std::vector<std::unique_ptr<LoopbackClient>> idle;
        for (int index = 0; index < test.Idle; ++index)
            idle.push_back(
                std::make_unique<LoopbackClient>(service.Port(), fmt::format("127.0.0.{0}", 2 + index % 10)));
        const std::chrono::duration<double> before = ProcessorTimeOf(service.ProcessId());
        std::this_thread::sleep_for(1s);
        EXPECT_LT(ProcessorTimeOf(service.ProcessId()) - before, 0.3s) << test.Limit << ": spins while idle";

        ExpectAPlayerAnswered(service.Port(), test.Limit);
        const auto isClosed = [](const std::unique_ptr<LoopbackClient>& rClient) {
            rClient->Receive(0ms);
            return rClient->IsClosed();
        };
        EXPECT_EQ(std::ranges::any_of(idle, isClosed), test.IsAnyPushedOut) << test.Limit;
    }
}

} // namespace
} // namespace Game::Leaderboard
