/*
 * Reads the command line into an `Options`, opens the boards in Redis or in a SQLite file, and
 * answers HTTP requests until the server returns. The options are bound straight to the fields of
 * `Options`, so the values there before parsing are the defaults. `Run` then turns the deadlines
 * into milliseconds, fits the number of connections to the limit of open files, and hands the
 * server a pool of stores. The limits must be settled before the stores are opened, because a
 * Redis store takes its deadline from them. One `Troubles` is shared by the pool and the server,
 * and is logged once serving has ended.
 */
#include "engine/app/CommandLine.h"
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "net/NetTypes.h"
#include "net/leaderboard/HttpApi.h"
#include "tools/leaderboard/OpenFiles.h"
#include "tools/leaderboard/RankServer.h"
#include "tools/leaderboard/RedisRankStore.h"
#include "tools/leaderboard/SqliteRankStore.h"

namespace {

using namespace Game::Leaderboard;

/// Redis answers one command at a time; a few connections keep it busy while each waits for its answer. SQLite writes
/// one transaction at a time, and a second writer would only be told that the file is busy.
constexpr int RedisWorkers = 8;
constexpr int SqliteWorkers = 1;

// The initial values double as the defaults that the help shows. An empty `File` stands for the
// file in the data folder, and an empty `RedisUrl` for SQLite.
struct Options {
    std::filesystem::path File;
    std::string RedisUrl;
    std::string Address = "127.0.0.1";
    int Port = Game::Net::HttpApi::Port;
    int MostEntries = 100'000;
    // The two deadlines are in seconds, as typed. The server and the stores read the ones in
    // `Limits`, which `Run` fills from these.
    double Deadline = 5;
    double StoreDeadline = 2;
    ServerLimits Limits;
};

// Rounds to the nearest millisecond, where a plain conversion would cut off the fraction. The
// least deadline that the options allow, 0.01 seconds, becomes 10 ms, so a deadline is never
// rounded down to zero.
std::chrono::milliseconds MillisecondsOf(double nSeconds) {
    return std::chrono::milliseconds(std::lround(nSeconds * 1000));
}

// Picks the kind of store by whether a Redis URL was given, and passes the pool a factory that
// makes such a store, with the number of workers for that kind.
std::unique_ptr<StorePool> OpenStores(const Options& rOptions, Troubles& rTroubles) {
    if (!rOptions.RedisUrl.empty()) {
        // A Redis that is away may come back; one that refuses the password or the database never will.
        RedisConnection redis(rOptions.RedisUrl, rOptions.Limits.StoreDeadline);
        try {
            // The answer does not matter; the command is there to bring out a refusal or a failed
            // connection before the server starts. This connection is used for nothing else: the
            // stores are built from the URL.
            redis.Command({"PING"});
        } catch (const RedisRefusal& rRefusal) {
            // Leaves `Run` before a server exists, so no address is printed.
            throw Orvane::Error("The leaderboard cannot use the boards in Redis. {0}", rRefusal.what());
        } catch (const Orvane::IoError& rError) {
            // Only warns and goes on to build the pool, so the service can start before its Redis
            // does.
            Orvane::Log::Warning("{0}. Requests are answered 503 until it can be reached.", rError.what());
        }
        return std::make_unique<StorePool>(
            [&] {
                return std::make_unique<RedisRankStore>(rOptions.RedisUrl, rOptions.MostEntries,
                                                        rOptions.Limits.StoreDeadline);
            },
            RedisWorkers, rTroubles);
    }
    // A copy rather than a reference, since one of the two choices is a temporary path.
    const std::filesystem::path file =
        rOptions.File.empty() ? Orvane::Paths::DataFolder() / "leaderboard.db" : rOptions.File;
    return std::make_unique<StorePool>([&] { return std::make_unique<SqliteRankStore>(file, rOptions.MostEntries); },
                                       SqliteWorkers, rTroubles);
}

// Takes its options by value, because it overwrites the limits with the ones worked out here.
void Run(Options options) {
    Game::Net::RegisterNetTypes();
    options.Limits.Deadline = MillisecondsOf(options.Deadline);
    options.Limits.StoreDeadline = MillisecondsOf(options.StoreDeadline);
    // The wish is kept aside because the next steps replace it, and the warning compares the two.
    const int wanted = options.Limits.MostConnections;
    // Files set aside for the stores before connections are counted: 4 for the single SQLite
    // worker, or 8 for Redis, one for each worker's connection.
    const int storeFiles = options.RedisUrl.empty() ? SqliteWorkers * 4 : RedisWorkers;
    // The limit is raised first, so that the room for connections is worked out from the raised
    // one.
    options.Limits.MostConnections = ConnectionsWithin(RaiseOpenFileLimit(), storeFiles, wanted);
    if (options.Limits.MostConnections < wanted)
        Orvane::Log::Warning("The limit of open files leaves room for {0} connections at once, not {1}.",
                             options.Limits.MostConnections, wanted);
    // Declared before the server, so that it is destroyed after the server and the pool that were
    // given it.
    Troubles troubles;
    RankServer server(Orvane::IPEndPoint::From(options.Address, options.Port), options.Limits,
                      OpenStores(options, troubles), troubles);
    // Asks the server for its address instead of printing the options, since port 0 leaves the
    // choice of the port to the system.
    fmt::print("http://{0}/\n", server.Address().ToString());
    // Output to a pipe or a file is buffered, and `Serve` does not return for as long as the
    // service runs; without the flush, a program that waits for the address would not see it.
    std::fflush(stdout);
    server.Serve();
    // Reached only when `Serve` returns normally; it logs what has been counted since the last
    // time.
    troubles.LogNow();
}

} // namespace

int main(int argc, char** argv) {
    // Must outlive `app`, which keeps references to its fields and writes the parsed values there.
    Options options;
    CLI::App app("Mossgrove's leaderboard service. It prints its address and answers until it is ended; on SIGTERM or "
                 "SIGINT it takes no more connections, answers those it has taken and ends. Refusals, failures of the "
                 "boards and damaged entries that it passes over are counted, and logged at most once a minute and at "
                 "the end.");
    // Kept in a variable so that `--redis` can exclude it: giving both is an error of the command
    // line, and `OpenStores` need not weigh one against the other.
    CLI::Option* file = app.add_option("--db", options.File,
                                       "Where the boards are kept; by default in the game's "
                                       "data folder")
                            ->type_name("FILE");
    app.add_option(
           "--redis", options.RedisUrl,
           "Keeps the boards in Redis instead, at redis://[[USER]:PASSWORD@]HOST[:PORT][/DATABASE] (with "
           "%2F for a / in the user or the password, and so on), where "
           "several services behind one address can share them, and a place costs time in proportion to the "
           "logarithm of the board. While Redis is out of reach, requests are answered 503; a login or a database "
           "that Redis refuses stops the start, and a maxmemory-policy that evicts keys is warned of. With 100000 "
           "players on a board, one service on a 15-core machine made some 4000 to 5000 updates a second, 70 "
           "to 99 % of what that Redis ran of the same update script sent to it directly, and half as many "
           "when every core was busy with other work; services that share one Redis share that rate. "
           "mossgrove-leaderboard-bench measures a machine")
        ->type_name("URL")
        ->excludes(file);
    app.add_option("--most-entries", options.MostEntries,
                   "A board keeps at most N entries: a new player on a full board pushes out the lowest score. In "
                   "SQLite a player's place is a count of those above along the board's index, so a request costs "
                   "time in proportion to the board (some 10 ms at 100000, about 100 updates a second): keep a larger "
                   "board in Redis")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--bind", options.Address, "The numeric address to listen on")
        ->type_name("ADDRESS")
        ->capture_default_str();
    app.add_option("--port", options.Port, "0 takes any free port")->type_name("N")->capture_default_str();
    // The range is checked in seconds, before `Run` converts the value.
    app.add_option("--deadline", options.Deadline,
                   "A request, head and body, must arrive within this time, or it is answered 408 and its connection "
                   "is closed; a reply must leave within it too")
        ->type_name("SECONDS")
        ->check(CLI::Range(0.01, 3600.0))
        ->capture_default_str();
    app.add_option("--store-deadline", options.StoreDeadline,
                   "The boards must answer a request within this time, queued or not, or it is answered 503")
        ->type_name("SECONDS")
        ->check(CLI::Range(0.01, 3600.0))
        ->capture_default_str();
    // Written straight into `Limits`, whose own initial value is the default shown. `Run` may
    // lower it, but does not raise it above the wish.
    app.add_option("--connections", options.Limits.MostConnections,
                   "The most connections open at once, and fewer if the limit of open files, raised to its hard "
                   "limit at the start, leaves room for fewer. At the cap a new connection pushes out the oldest "
                   "one that has not sent its whole request yet")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--per-address", options.Limits.MostPerAddress,
                   "The most connections open at once from one address; past it, that address's oldest one that has "
                   "not sent its whole request is pushed out")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--rate", options.Limits.RequestsPerSecond,
                   "Requests from one address, in a burst and then each second; more are answered 429. Behind a "
                   "proxy that does not keep the clients' addresses, its own address is the one that counts")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // The options are captured by reference, so `Run` copies them as they stand when the lambda is
    // called, with the parsed values in them.
    return Orvane::RunCommandLine(app, argc, argv, [&] { Run(options); });
}
