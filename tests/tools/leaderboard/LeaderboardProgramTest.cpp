#include "core/json/JsonParser.h"
#include "tests/support/LeaderboardProcess.h"
#include "tests/support/Shell.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/leaderboard/LoopbackClient.h"
#include "tests/tools/leaderboard/ProgramTest.h"
#include "tests/tools/leaderboard/Requests.h"
#include "tests/tools/leaderboard/TestBoards.h"

#include <gmock/gmock.h>

#include <thread>

namespace Game::Leaderboard {
namespace {

using namespace Orvane::Testing;
using namespace testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class LeaderboardProgramTest : public ProgramTest {};

INSTANTIATE_TEST_SUITE_P(Stores, LeaderboardProgramTest, Values(StoreKind::Sqlite, StoreKind::Redis), &NameOfStore);

TEST_P(LeaderboardProgramTest, AnswersCurl) {
    LeaderboardProcess service(On());
    const auto post = [&](const std::string& rInput, const std::string& rOptions = "") {
        return RunShell(fmt::format("{0} | curl -s --noproxy '*' -w ' %{{http_code}}' --data-binary @- {1} "
                                    "-H 'Content-Type: content/text;encoding=utf-8' {2}",
                                    rInput, rOptions, service.Url()))
            .Output;
    };
    const std::string request = fmt::format("printf %s '{0}'", Request("a", "1E+15"));

    EXPECT_THAT(post("echo rubbish"), EndsWith(" 400"));
    EXPECT_THAT(post("printf %s '[1 2]'"), EndsWith(" 400"));
    EXPECT_THAT(post(request, "-H 'Content-Type: multipart/form-data; boundary=b'"), EndsWith(" 400"));
    EXPECT_THAT(post("head -c 20000 /dev/zero"), EndsWith(" 413"));
    EXPECT_THAT(post("head -c 20000 /dev/zero", "-H 'Transfer-Encoding: chunked'"), EndsWith(" 413"));
    EXPECT_EQ(post(request), R"({"selfRank":"0","topN":[{"uId":"a","score":"1E+15","name":"Ann","icon":"headIcon0",)"
                             R"("rank":"0","money":"0","moneyUnit":"0"}]} 200)");
    // A request that is no JSON is refused and counted; the reader's complaint is not one more line for each.
    EXPECT_FALSE(service.AwaitOutput("rror", 300ms)) << service.Output();
}

/// A score that the game could not show, or a request that two readers would read differently, is refused with the
/// reason and changes nothing.
TEST_P(LeaderboardProgramTest, RefusesScoresTheGameCannotShowAndJsonThatIsNotStrict) {
    LeaderboardProcess service(On("--rate 100000"));
    const std::string good = Request("a", "5");
    const auto withBefore = [&](const std::string& rPlace, const std::string& rText) {
        return std::string(good).insert(good.find(rPlace), rText);
    };
    const std::string above = R"(400 "score" is above 9.9999E+182, the most that the game can show.)";
    const std::string notJson = "400 The request is not JSON.";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Request("a", "1e308"), above},
        {Request("a", "1e200"), above},
        {Request("a", "-1e300"), R"(400 "score" is negative.)"},
        {Request("a", "NaN"), R"(400 "score" is not a finite number.)"},
        {Request("a", "5", std::string("A\0n", 3)), notJson},
        {Request("a", "5", "A\rn"), notJson},
        {withBefore(R"(,"name")", "/* a comment */"), notJson},
        {withBefore(R"("rankName")", R"("rankName":"CatType",)"), R"(400 The request repeats the key "rankName".)"},
    };
    for (const auto& [request, refusal] : cases)
        EXPECT_EQ(StandingAfter(service.Port(), request), refusal) << request;
    EXPECT_EQ(StandingAfter(service.Port(), Request("b", "1", "Bo")), "0 Bo");
}

/// A hundred clients, from ten addresses, send their heads a byte at a time and would never finish.
TEST_P(LeaderboardProgramTest, ClosesTricklingConnectionsAtTheirDeadlineAndAnswersOthersMeanwhile) {
    // Long enough that a busy machine dials every trickle and answers a player well within it.
    constexpr auto Deadline = 10s;
    constexpr int Trickles = 100;
    LeaderboardProcess service(On(fmt::format("--deadline {0}", Deadline.count())));
    // No trickle can have been accepted before this, so none may be closed before its deadline counted from here.
    const Clock::time_point connecting = Clock::now();
    std::vector<std::unique_ptr<LoopbackClient>> trickles;
    for (int index = 0; index < Trickles; ++index) {
        trickles.push_back(
            std::make_unique<LoopbackClient>(service.Port(), fmt::format("127.0.0.{0}", 2 + index % 10)));
        trickles.back()->Send("POST / HTTP/1.1\r\nX-Slowly: ");
    }

    const auto isAnyClosed = [&] {
        return std::ranges::any_of(trickles, [](const std::unique_ptr<LoopbackClient>& rTrickle) {
            rTrickle->Receive(0ms);
            return rTrickle->IsClosed();
        });
    };
    // A player is answered while every trickle still holds its connection, not only once they have gone.
    int answered = 0;
    bool isAnsweredMeanwhile = false;
    bool isAnyGone = false;
    while (!isAnsweredMeanwhile && !isAnyGone) {
        for (const auto& trickle : trickles)
            trickle->Send("a");
        EXPECT_EQ(StatusOf(Post(service.Port(), Request(fmt::format("player{0}", answered), "1"))), 200);
        ++answered;
        isAnyGone = isAnyClosed();
        isAnsweredMeanwhile = !isAnyGone;
    }
    EXPECT_TRUE(isAnsweredMeanwhile) << "none of " << answered;
    if (Clock::now() < connecting + Deadline) {
        EXPECT_FALSE(isAnyClosed()) << "closed before its deadline";
    }

    for (const auto& trickle : trickles) {
        const std::string reply = trickle->Receive(Patiently);
        EXPECT_TRUE(trickle->IsClosed()) << "still open long after its deadline";
        EXPECT_EQ(StatusOf(reply), 408);
        EXPECT_EQ(BodyOf(reply), "The request took too long.");
    }
    EXPECT_TRUE(service.AwaitOutput("past the request deadline (408)", Patiently)) << service.Output();
}

/// Each that is pushed out hears why. A whole request is answered, not pushed out: a player's request is whole as soon
/// as it is accepted, and this one is read before the next connection is let in.
TEST_P(LeaderboardProgramTest, PushesOutTheOldestWaitingConnectionAtEachCap) {
    LeaderboardProcess service(On("--connections 6 --per-address 3 --deadline 10"));
    std::vector<std::unique_ptr<LoopbackClient>> waiting;
    std::vector<std::string> replies;
    const auto open = [&](const char* rFrom) {
        waiting.push_back(std::make_unique<LoopbackClient>(service.Port(), rFrom));
        replies.emplace_back();
        std::this_thread::sleep_for(300ms);
    };
    const auto closed = [&] {
        std::vector<int> indices;
        for (std::size_t index = 0; index < waiting.size(); ++index) {
            replies[index] += waiting[index]->Receive(0ms);
            if (waiting[index]->IsClosed()) {
                indices.push_back(static_cast<int>(index));
                EXPECT_EQ(StatusOf(replies[index]), 503) << index;
                EXPECT_EQ(BodyOf(replies[index]), "There are too many connections; try again.") << index;
            }
        }
        return indices;
    };

    for (const char* from : {"127.0.0.2", "127.0.0.2", "127.0.0.2", "127.0.0.3", "127.0.0.3", "127.0.0.4"})
        open(from);
    EXPECT_THAT(closed(), IsEmpty());
    open("127.0.0.2");
    EXPECT_THAT(closed(), ElementsAre(0)) << "a fourth from one address pushes out that address's oldest";
    open("127.0.0.5");
    EXPECT_THAT(closed(), ElementsAre(0, 1)) << "past the cap in all, the oldest of all goes";
    EXPECT_EQ(StatusOf(Post(service.Port(), Request("a", "1"))), 200);
    EXPECT_THAT(closed(), ElementsAre(0, 1, 2));
    EXPECT_TRUE(service.AwaitOutput("pushed out at a connection cap (503)", Patiently)) << service.Output();
}

TEST_P(LeaderboardProgramTest, RefusesABurstFromOneClientWithoutChangingTheBoardAndServesAnother) {
    constexpr int Burst = 20;
    LeaderboardProcess service(On("--rate 5"));
    std::vector<int> statuses;
    std::string refusal;
    int lastStored = 0;
    for (int score = 1; score <= Burst; ++score) {
        const std::string reply = Post(service.Port(), Request("bo", std::to_string(score), "Bo"), "127.0.0.2");
        statuses.push_back(StatusOf(reply));
        if (statuses.back() == 200)
            lastStored = score;
        else
            refusal = reply;
    }
    EXPECT_THAT(refusal, HasSubstr("\r\nRetry-After: 1\r\n"));
    EXPECT_EQ(BodyOf(refusal), "Too many requests; wait.");
    EXPECT_THAT(std::vector(statuses.begin(), statuses.begin() + 5), Each(200));
    EXPECT_THAT(statuses, Contains(429).Times(Ge(Burst / 2)));
    EXPECT_THAT(statuses, Each(AnyOf(200, 429)));

    const std::string reply = Post(service.Port(), Request("ann", "0.5"));
    ASSERT_EQ(StatusOf(reply), 200) << reply;
    const auto board = Orvane::Core::JsonParser::Parse(BodyOf(reply))->ToObject<Net::UpdateRankResultParam>();
    ASSERT_THAT(board.topN, Optional(SizeIs(2)));
    EXPECT_EQ(board.topN->front().score, lastStored);
    EXPECT_TRUE(service.AwaitOutput("1 past the rate (429)", Patiently)) << service.Output();
}

TEST(LeaderboardProgram, SaysInOneLineWhenTheRedisAddressIsMalformed) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"127.0.0.1:6379", "\"127.0.0.1:6379\" does not start with redis://"},
        {"redis://:secret@127.0.0.1:99999", "\"redis://:secret@127.0.0.1:99999\" names no host and port"},
    };
    for (const auto& [url, message] : cases) {
        const ShellResult result = RunShell(
            fmt::format("timeout 10 '{0}' --port 0 --redis '{1}'", LeaderboardProcess::Program().string(), url));
        EXPECT_EQ(result.Status, 1) << url;
        EXPECT_EQ(result.Output, message + "\n");
    }
}

TEST(LeaderboardProgram, DoesNotShareATakenPort) {
    const TempFolder folder;
    const LeaderboardProcess first(folder / "first.db");
    const ShellResult second =
        RunShell(fmt::format("timeout 10 '{0}' --port {1} --db '{2}'", LeaderboardProcess::Program().string(),
                             first.Port(), (folder / "second.db").string()));
    EXPECT_EQ(second.Status, 1);
    EXPECT_EQ(second.Output,
              fmt::format("The leaderboard cannot listen on 127.0.0.1:{0}: Address already in use\n", first.Port()));
}

} // namespace
} // namespace Game::Leaderboard
