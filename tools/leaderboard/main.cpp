#include "engine/app/CommandLine.h"
#include "engine/platform/Paths.h"
#include "net/NetTypes.h"
#include "net/leaderboard/HttpApi.h"
#include "tools/leaderboard/RankServer.h"
#include "tools/leaderboard/RankService.h"

namespace {

using namespace Game::Leaderboard;

struct Options {
    std::filesystem::path File;
    std::string Address = "127.0.0.1";
    int Port = Game::Net::HttpApi::Port;
};

void Run(const Options& rOptions) {
    Game::Net::RegisterNetTypes();
    RankServer server(Orvane::IPEndPoint::From(rOptions.Address, rOptions.Port));
    RankService service(rOptions.File.empty() ? Orvane::Paths::DataFolder() / "leaderboard.db" : rOptions.File);
    fmt::print("http://{0}/\n", server.Address().ToString());
    std::fflush(stdout);
    server.Serve(service);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Mossgrove's leaderboard service. It prints its address and answers until it is ended.");
    app.add_option("--db", options.File, "Where the boards are kept; by default in the game's data folder")
        ->type_name("FILE");
    app.add_option("--bind", options.Address, "The numeric address to listen on")
        ->type_name("ADDRESS")
        ->capture_default_str();
    app.add_option("--port", options.Port, "0 takes any free port")->type_name("N")->capture_default_str();
    return Orvane::RunCommandLine(app, argc, argv, [&] { Run(options); });
}
