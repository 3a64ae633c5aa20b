/*
 * Puts load on the leaderboard in two ways, through the HTTP service and straight on the Redis
 * script beneath it, so the two rates can be compared. Both hand Measure a factory that makes one
 * sending function for each sender. Measure gives each function a thread of its own, calls it
 * again and again until the time is up, and counts successes and failures.
 */
#include "bench/leaderboard/Load.h"

#include "core/json/JsonParser.h"
#include "engine/base/Errors.h"
#include "tools/leaderboard/RedisConnection.h"
#include "tools/leaderboard/RedisRankStore.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <random>
#include <thread>

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace Game;

/// The senders' loopback addresses, so that no one address runs out of ports.
constexpr int SourceAddresses = 200;
constexpr int BodiesOfEachSender = 64;
// Bounds a single send or receive, so a silent service costs a failure and does not hang the run.
constexpr timeval LongestWait = {.tv_sec = 10, .tv_usec = 0};

Net::UpdateRankParam UpdateOf(int nPlayer, double nScore) {
    return {Net::UpdateRankParam::ScoreBoard,
            {.uId = fmt::format("filler{0}", nPlayer), .score = nScore, .name = "Filler", .icon = "headIcon0"}};
}

/// As the game writes it: the record's member "param" travels as "params".
std::string BodyOf(const Net::UpdateRankParam& rUpdate) {
    const auto call = Orvane::Core::JsonParser::ToJsonNode(Net::UpdateRankCallMethod{.param = rUpdate});
    call->Set("params", call->Remove("param"));
    return call->ToString();
}

// Replaces the last byte of the loopback address, so nLast must lie between 0 and 255. Port 0
// leaves the choice of a port to the system.
sockaddr_in LoopbackAddress(int nLast, int nPort) {
    sockaddr_in address = {.sin_family = AF_INET,
                           .sin_port = htons(static_cast<std::uint16_t>(nPort)),
                           .sin_addr = {htonl((INADDR_LOOPBACK & 0xffffff00) | static_cast<unsigned>(nLast))},
                           .sin_zero = {}};
    return address;
}

/// Whether the service answered 200.
bool Post(int nFrom, int nPort, const std::string& rBody) {
    const std::string request = fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: content/text;"
                                            "encoding=utf-8\r\nContent-Length: {0}\r\n\r\n{1}",
                                            rBody.size(), rBody);
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &LongestWait, sizeof LongestWait);
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &LongestWait, sizeof LongestWait);
    const sockaddr_in from = LoopbackAddress(nFrom, 0);
    const sockaddr_in to = LoopbackAddress(1, nPort);
    std::string reply;
    // The chain stops at the first step that fails, and a request sent only in part counts as
    // failed. The reply then stays empty, which gives false.
    if (bind(client, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
        connect(client, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 &&
        send(client, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[16 * 1024];
        // Reads until the service closes the connection, or until an error or the time limit ends
        // the wait.
        for (ssize_t count; (count = recv(client, buffer, sizeof buffer, 0)) > 0;)
            reply.append(buffer, static_cast<std::size_t>(count));
    }
    close(client);
    return reply.starts_with("HTTP/1.1 200 ");
}

/// Runs the senders side by side for the time; each gives whether one call succeeded.
Throughput Measure(const Players& rPlayers, const std::function<std::function<bool(std::mt19937&)>(int)>& rSender) {
    std::atomic<int> updates = 0;
    std::atomic<int> failures = 0;
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(rPlayers.Time);
    std::vector<std::jthread> senders;
    for (int index = 0; index < rPlayers.Senders; ++index)
        senders.emplace_back([&, index, send = rSender(index)] {
            // Seeded with the index, so a sender draws the same sequence in each run.
            std::mt19937 chance(static_cast<unsigned>(index));
            // The clock is read between calls, so a call under way at the end is still finished
            // and counted.
            while (Clock::now() < end)
                (send(chance) ? updates : failures) += 1;
        });
    // Destroying the threads joins them. The counters are final after this, and nothing refers to
    // the locals any more.
    senders.clear();
    // Takes the time really spent: if the last call of a 10 second run ends 0.2 seconds late, the
    // rate is taken over 10.2.
    return {updates, failures, std::chrono::duration<double>(Clock::now() - start).count()};
}

} // namespace

Throughput PostUpdates(const std::vector<int>& rPorts, const Players& rPlayers) {
    return Measure(rPlayers, [&](int nIndex) {
        // Made before the clock starts, so that the measurement costs the machine little beside the service.
        std::mt19937 chance(static_cast<unsigned>(nIndex));
        std::uniform_int_distribution<int> player(1, rPlayers.Count);
        std::vector<std::string> bodies;
        // A small stock of finished bodies spares the sending loop the making of JSON.
        for (int count = 0; count < BodiesOfEachSender; ++count)
            bodies.push_back(BodyOf(UpdateOf(player(chance), 1000 + player(chance))));
        // The bodies are copied into the function, since the local list ends with this call.
        return [&, nIndex, bodies](std::mt19937& rChance) {
            const std::string& body = bodies[rChance() % bodies.size()];
            // Sender 203 of 200 addresses and 3 ports uses last byte 2 + 3 = 5 and the port at
            // index 2. The last bytes run from 2 to 201, apart from the 1 that the service is
            // called on.
            return Post(2 + nIndex % SourceAddresses, rPorts[static_cast<std::size_t>(nIndex) % rPorts.size()], body);
        };
    });
}

Throughput CallScript(const std::string& rRedisUrl, const Players& rPlayers) {
    // SCRIPT LOAD leaves the script in Redis and answers with its digest, so the calls below need
    // not send its text.
    const std::string digest = Leaderboard::RedisConnection(rRedisUrl)
                                   .Command({"SCRIPT", "LOAD", Leaderboard::RedisRankStore::UpdateScript()})
                                   .Text;
    return Measure(rPlayers, [&](int) {
        // One connection for each sender, kept for all its calls. The shared pointer keeps the
        // function copyable, as std::function demands.
        auto redis = std::make_shared<Leaderboard::RedisConnection>(rRedisUrl);
        return [&, redis](std::mt19937& rChance) {
            std::uniform_int_distribution<int> player(1, rPlayers.Count);
            std::vector<std::string> words = Leaderboard::RedisRankStore::ArgumentsOf(
                UpdateOf(player(rChance), 1000 + player(rChance)), rPlayers.Count);
            // The command and the digest have to stand before the script's own arguments.
            words.insert(words.begin(), {"EVALSHA", digest});
            try {
                // A reply without items counts as a failure.
                return !redis->Command(words).Items.empty();
            } catch (const Orvane::IoError&) {
                // An exception that left the sender's thread would end the program, so a failed
                // call is counted instead.
                return false;
            }
        };
    });
}

} // namespace Bench
