#include "core/json/JsonParser.h"
#include "engine/base/Errors.h"
#include "net/leaderboard/RankRecords.h"
#include "tests/support/LeaderboardProcess.h"
#include "tests/tools/leaderboard/LoggedCounts.h"
#include "tests/tools/leaderboard/LoopbackClient.h"
#include "tests/tools/leaderboard/ProgramTest.h"
#include "tests/tools/leaderboard/Requests.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace Game::Leaderboard {
namespace {

using namespace Orvane::Testing;
using namespace testing;
using namespace std::chrono_literals;

/// How the service ends its connections and itself.
class LeaderboardEndingTest : public ProgramTest {};

INSTANTIATE_TEST_SUITE_P(Stores, LeaderboardEndingTest, Values(StoreKind::Sqlite, StoreKind::Redis), &NameOfStore);

std::string Replaced(std::string rText, const std::string& rOld, const std::string& rNew) {
    return rText.replace(rText.find(rOld), rOld.size(), rNew);
}

Net::UpdateRankResultParam BoardIn(const std::string& rReply) {
    EXPECT_EQ(StatusOf(rReply), 200) << rReply.substr(0, 300);
    return Orvane::Core::JsonParser::Parse(BodyOf(rReply))->ToObject<Net::UpdateRankResultParam>();
}

bool EndedWell(int nStatus) {
    return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0;
}

/// Fifty entries whose names and icons are as long as they may be, each written as six bytes in the reply.
TEST_P(LeaderboardEndingTest, SendsALongReplyWholeToAClientThatWritesAfterItsRequestAndReadsLate) {
    LeaderboardProcess service(On("--rate 100000"));
    std::string longest;
    for (int count = 0; count < 256; ++count)
        longest += "\\u0001";
    for (int player = 0; player < 50; ++player) {
        const std::string request = Request(fmt::format("p{0}", player), std::to_string(player + 1), longest);
        ASSERT_EQ(StatusOf(Post(service.Port(), Replaced(request, "headIcon0", longest), "127.0.0.1", Patiently)), 200);
    }

    for (const std::string& after : {std::string("\r\n"), PostOf(Request("other", "1"))}) {
        LoopbackClient client(service.Port());
        client.Send(PostOf(Request("last", "0")) + after);
        // Past the time that the service lingers for.
        std::this_thread::sleep_for(2s);
        const std::string reply = client.Receive(Patiently);
        EXPECT_TRUE(client.IsClosed());
        ASSERT_GT(reply.size(), 150'000U);
        const std::string_view length = "\r\nContent-Length: ";
        EXPECT_EQ(std::stoul(reply.substr(reply.find(length) + length.size())), BodyOf(reply).size());
        EXPECT_THAT(BoardIn(reply).topN, Optional(SizeIs(50)));
    }
}

/// Each sender posts one update after another, from one of four addresses, until the service takes no more; then the
/// boards, read by a service started anew, hold each sender's last answered score.
void ExpectEveryTakenRequestAnsweredAtTheEnd(const LeaderboardProcess::Options& rOptions, int nSignal) {
    constexpr int Senders = 32;
    struct Sender {
        int LastAnswered = -1;
        int Refused = 0;
    };
    std::vector<Sender> senders(Senders);
    std::atomic<int> answered = 0;
    std::optional<LeaderboardProcess> service(std::in_place, rOptions);
    const int port = service->Port();
    std::vector<std::jthread> threads;
    for (int index = 0; index < Senders; ++index)
        threads.emplace_back([&, index] {
            Sender& sender = senders[static_cast<std::size_t>(index)];
            const std::string name = fmt::format("sender{0}", index);
            for (int score = 0;; ++score) {
                std::optional<LoopbackClient> client;
                try {
                    client.emplace(port, fmt::format("127.0.0.{0}", 2 + index % 4));
                } catch (const Orvane::IoError&) {
                    return; // it takes no more connections
                }
                client->Send(PostOf(Request(name, std::to_string(score), name)));
                // A connection that the service had not taken yet is reset, unanswered.
                const std::string reply = client->Receive(Patiently);
                if (StatusOf(reply) == 200) {
                    sender.LastAnswered = score;
                    ++answered;
                } else if (!reply.empty())
                    ++sender.Refused;
            }
        });
    // A count of answers, not a time: then the service is stopped in full flow. A broken one is stopped after a while.
    for (int wait = 0; answered < 300 && wait < 6000; ++wait)
        std::this_thread::sleep_for(10ms);
    EXPECT_GE(answered, 300);
    EXPECT_TRUE(EndedWell(service->Stop(nSignal))) << service->Output();
    threads.clear();

    service.emplace(rOptions);
    const Net::UpdateRankResultParam board =
        BoardIn(Post(service->Port(), Request("probe", "0"), "127.0.0.1", Patiently));
    ASSERT_THAT(board.topN, Optional(SizeIs(Senders + 1)));
    for (const Net::RoleRankParam& entry : *board.topN) {
        if (entry.name == "Ann")
            continue;
        const Sender& sender = senders.at(std::stoul(entry.name.substr(std::string_view("sender").size())));
        EXPECT_EQ(entry.score, sender.LastAnswered) << entry.name << ": what is stored is answered";
        EXPECT_EQ(sender.Refused, 0) << entry.name;
    }
}

TEST_P(LeaderboardEndingTest, AnswersEveryRequestItHasTakenOnSigtermAndEndsWell) {
    ExpectEveryTakenRequestAnsweredAtTheEnd(On("--rate 100000"), SIGTERM);
}

TEST_P(LeaderboardEndingTest, AnswersEveryRequestItHasTakenOnSigintAndEndsWell) {
    ExpectEveryTakenRequestAnsweredAtTheEnd(On("--rate 100000"), SIGINT);
}

/// The service's own lines add up to the refusals that the clients heard, kind by kind.
TEST_P(LeaderboardEndingTest, CountsEachRefusalOnceUnderOneKind) {
    LeaderboardProcess service(On("--rate 3"));
    std::map<int, int> heard;
    const auto send = [&](const std::string& rBytes, const std::string& rFrom = "127.0.0.1") {
        LoopbackClient client(service.Port(), rFrom);
        client.Send(rBytes);
        client.Finish();
        ++heard[StatusOf(client.Receive(Patiently))];
    };
    for (int count = 0; count < 3; ++count)
        send(PostOf("rubbish"), fmt::format("127.0.0.{0}", 2 + count));
    send(PostOf(Request("a", "1e308")), "127.0.0.5");
    send("GET / HTTP/1.1\r\n\r\n", "127.0.0.6");
    send("GET /other HTTP/1.1\r\n\r\n", "127.0.0.7");
    send("POST / HTTP/1.1\r\nContent-Length: 20000\r\n\r\n", "127.0.0.8");
    send("HELLO\r\n\r\n", "127.0.0.9");
    send("POST / HTTP/1.1\r\nX-Long: " + std::string(9000, 'x') + "\r\n\r\n", "127.0.0.10");
    for (int count = 0; count < 12; ++count)
        send(PostOf(Request("b", std::to_string(count))), "127.0.0.11");
    EXPECT_GE(heard[429], 5);
    EXPECT_TRUE(EndedWell(service.Stop(SIGTERM)));

    const std::map<std::string, int> counts = LoggedCounts(service.Output());
    EXPECT_THAT(counts, UnorderedElementsAre(Pair("no update of a board (400, 404)", heard[400] - 1 + heard[404]),
                                             Pair("malformed (400)", 1), Pair("too large (413)", heard[413]),
                                             Pair("with too large a head (431)", heard[431]),
                                             Pair("past the rate (429)", heard[429])))
        << service.Output();
}

} // namespace
} // namespace Game::Leaderboard
