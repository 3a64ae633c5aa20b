/*
 * Measures how many score updates a second the leaderboard service handles, and prints one line
 * per measurement. main turns the arguments into Options and Players, then calls MeasureRedis,
 * MeasureSqlite or both. Each fills a board first, starts services as child programs and hands
 * their ports to PostUpdates. The programs are ended by destructors, so the order in which the
 * locals are declared decides the order of shutdown.
 */
#include "bench/leaderboard/Load.h"
#include "bench/leaderboard/Spawned.h"
#include "engine/app/CommandLine.h"
#include "engine/base/Errors.h"
#include "engine/platform/IPEndPoint.h"
#include "engine/platform/Paths.h"
#include "net/NetTypes.h"
#include "net/leaderboard/RankRecords.h"
#include "tools/leaderboard/Fillers.h"

#include <list>

namespace {

using namespace Bench;

struct Options {
    std::string Service = (Orvane::Paths::ProgramFolder() / "mossgrove-leaderboard").string();
    std::string Folder = std::filesystem::temp_directory_path() / "mossgrove-leaderboard-bench";
    int Players = 100'000;
    int Senders = 64;
    int Services = 3;
    double Seconds = 5;
};

/// A service on a free port, with the caps that guard it against one address lifted: here every player shares a few.
class Service {
public:
    // mProgram is declared before mPort, so the program is running by the time the body waits for
    // its address. A line that ends in ":40123" is cut after its last colon, and stoi reads 40123
    // and stops at the line break. AwaitLine throws if the service ends without such a line.
    Service(const Options& rOptions, const std::vector<std::string>& rStore) : mProgram(WordsOf(rOptions, rStore)) {
        const std::string line = mProgram.AwaitLine("http://");
        mPort = std::stoi(line.substr(line.rfind(':') + 1));
    }

    int Port() const { return mPort; }

private:
    static std::vector<std::string> WordsOf(const Options& rOptions, const std::vector<std::string>& rStore) {
        // Port 0 leaves the choice to the system. The cap on entries equals the number of players
        // filled in, so the board is full from the first update.
        std::vector<std::string> words = {rOptions.Service, "--port",         "0",
                                          "--rate",         "1000000",        "--per-address",
                                          "100000",         "--most-entries", std::to_string(rOptions.Players)};
        words.insert(words.end(), rStore.begin(), rStore.end());
        return words;
    }

    Spawned mProgram;
    int mPort = 0;
};

void Print(const std::string& rName, const Throughput& rFigures, const std::string& rComparison = "") {
    fmt::print("{0:<28} {1:>8.0f}/s  {2} failed{3}\n", rName, rFigures.PerSecond(), rFigures.Failures, rComparison);
    // Shows each figure as soon as it is known, even when the output goes to a file or a pipe.
    std::fflush(stdout);
}

// For example, 30000/s served against 40000/s for the script gives "  (75 % of the script)".
std::string ShareOf(const Throughput& rPart, const Throughput& rWhole) {
    return fmt::format("  ({0:.0f} % of the script)", 100 * rPart.PerSecond() / rWhole.PerSecond());
}

void MeasureRedis(const Options& rOptions, const Players& rPlayers) {
    const int port = Orvane::IPEndPoint::FreeLoopbackPort();
    Spawned redis(
        {"redis-server", "--bind", "127.0.0.1", "--port", std::to_string(port), "--save", "", "--appendonly", "no"});
    // redis-server must be listening before the board is filled over a connection to it.
    redis.AwaitLine("Ready to accept connections");
    const std::string url = fmt::format("redis://127.0.0.1:{0}", port);
    Game::Leaderboard::RedisConnection filling(url);
    Game::Leaderboard::FillRedisBoard(filling, Game::Net::UpdateRankParam::ScoreBoard, rOptions.Players);

    const Throughput script = CallScript(url, rPlayers);
    Print("redis_script", script);
    // A Service can be neither copied nor moved, as its Spawned cannot, and a list never relocates
    // its elements. Declared after redis, the services are ended before it.
    std::list<Service> services;
    std::vector<int> ports;
    for (int count = 1; count <= rOptions.Services; ++count) {
        ports.push_back(services.emplace_back(rOptions, std::vector<std::string>{"--redis", url}).Port());
        // Measures the first service alone and then all of them together: 3 services give figures
        // at 1 and at 3, while a limit of 1 gives a single figure.
        if (count == 1 || count == rOptions.Services) {
            const Throughput served = PostUpdates(ports, rPlayers);
            Print(fmt::format("redis_{0}_service{1}", count, count == 1 ? "" : "s"), served, ShareOf(served, script));
        }
    }
}

void MeasureSqlite(const Options& rOptions, const Players& rPlayers) {
    const std::filesystem::path file = std::filesystem::path(rOptions.Folder) / "boards.db";
    // Clears what an earlier run left, so that the board is filled from nothing.
    std::filesystem::remove_all(rOptions.Folder);
    std::filesystem::create_directories(rOptions.Folder);
    Game::Leaderboard::FillSqliteBoard(file, Game::Net::UpdateRankParam::ScoreBoard, rOptions.Players);
    const Service service(rOptions, {"--db", file.string()});
    Print("sqlite_1_service", PostUpdates({service.Port()}, rPlayers));
    std::filesystem::remove_all(rOptions.Folder);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::string store = "both";
    CLI::App app("Measures the leaderboard service's updates a second on a full board, on Redis beside the rate of its "
                 "own update script sent straight to that Redis, alone and with several services sharing it, and on "
                 "SQLite. It runs its own redis-server and services on loopback ports.");
    app.add_option("--service", options.Service, "The service program to measure")->type_name("PROGRAM");
    app.add_option("--players", options.Players, "On the board, and the most it keeps")->capture_default_str();
    app.add_option("--senders", options.Senders, "Clients sending at once, one request a connection")
        ->capture_default_str();
    app.add_option("--services", options.Services, "The most services sharing one Redis")->capture_default_str();
    app.add_option("--seconds", options.Seconds, "Of each measurement")->capture_default_str();
    app.add_option("--store", store, "Which to measure")->check(CLI::IsMember({"both", "redis", "sqlite"}));
    app.add_option("--folder", options.Folder, "Where the SQLite boards are made, and removed again")->type_name("DIR");
    return Orvane::RunCommandLine(app, argc, argv, [&] {
        Game::Net::RegisterNetTypes();
        const Players players = {options.Players, options.Senders, std::chrono::duration<double>(options.Seconds)};
        // "both" passes this test and the next.
        if (store != "sqlite")
            MeasureRedis(options, players);
        if (store != "redis")
            MeasureSqlite(options, players);
    });
}
