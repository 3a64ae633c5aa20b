#include "engine/app/CommandLine.h"
#include "engine/platform/Paths.h"
#include "net/NetTypes.h"
#include "net/leaderboard/HttpApi.h"
#include "tools/leaderboard/RankServer.h"
#include "tools/leaderboard/RankService.h"
#include "tools/leaderboard/RedisRankStore.h"
#include "tools/leaderboard/SqliteRankStore.h"

namespace {

using namespace Game::Leaderboard;

struct Options {
    std::filesystem::path File;
    std::string RedisUrl;
    std::string Address = "127.0.0.1";
    int Port = Game::Net::HttpApi::Port;
    int MostEntries = 100'000;
    double Deadline = 5;
    ServerLimits Limits;
};

std::unique_ptr<RankStore> OpenStore(const Options& rOptions) {
    if (!rOptions.RedisUrl.empty())
        return std::make_unique<RedisRankStore>(rOptions.RedisUrl, rOptions.MostEntries);
    const std::filesystem::path file =
        rOptions.File.empty() ? Orvane::Paths::DataFolder() / "leaderboard.db" : rOptions.File;
    return std::make_unique<SqliteRankStore>(file, rOptions.MostEntries);
}

void Run(Options options) {
    Game::Net::RegisterNetTypes();
    options.Limits.Deadline = std::chrono::milliseconds(std::lround(options.Deadline * 1000));
    RankServer server(Orvane::IPEndPoint::From(options.Address, options.Port), options.Limits);
    RankService service(OpenStore(options));
    fmt::print("http://{0}/\n", server.Address().ToString());
    std::fflush(stdout);
    server.Serve(service);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Mossgrove's leaderboard service. It prints its address and answers until it is ended.");
    CLI::Option* file = app.add_option("--db", options.File,
                                       "Where the boards are kept; by default in the game's "
                                       "data folder")
                            ->type_name("FILE");
    app.add_option("--redis", options.RedisUrl,
                   "Keeps the boards in Redis instead, at redis://[[USER]:PASSWORD@]HOST[:PORT][/DATABASE], where "
                   "several services behind one address can share them, and a place costs time in proportion to the "
                   "logarithm of the board")
        ->type_name("URL")
        ->excludes(file);
    app.add_option("--most-entries", options.MostEntries,
                   "A board keeps at most N entries: a new player on a full board pushes out the lowest score. In "
                   "SQLite a player's place is a count of those above along the board's index, so a request costs "
                   "time in proportion to the board (some 10 ms at 100000): keep a larger board in Redis")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--bind", options.Address, "The numeric address to listen on")
        ->type_name("ADDRESS")
        ->capture_default_str();
    app.add_option("--port", options.Port, "0 takes any free port")->type_name("N")->capture_default_str();
    app.add_option("--deadline", options.Deadline,
                   "A request, head and body, must arrive within this time, or its connection is closed")
        ->type_name("SECONDS")
        ->check(CLI::Range(0.01, 3600.0))
        ->capture_default_str();
    app.add_option("--connections", options.Limits.MostConnections,
                   "The most connections open at once; keep it below the process's limit of open files")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--per-address", options.Limits.MostPerAddress, "The most connections open at once from one address")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--rate", options.Limits.RequestsPerSecond,
                   "Requests from one address, in a burst and then each second; more are answered 429. Behind a "
                   "proxy that does not keep the clients' addresses, its own address is the one that counts")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    return Orvane::RunCommandLine(app, argc, argv, [&] { Run(options); });
}
