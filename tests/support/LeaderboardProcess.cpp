#include "tests/support/LeaderboardProcess.h"

#include "engine/base/Errors.h"
#include "engine/platform/Paths.h"

namespace Orvane::Testing {

std::filesystem::path LeaderboardProcess::Program() {
    return Paths::ProgramFolder() / "mossgrove-leaderboard";
}

// Such a service stands in for a whole population of players, who all reach it from this one address.
LeaderboardProcess::LeaderboardProcess(const std::filesystem::path& rDatabaseFile)
    : LeaderboardProcess(Options{fmt::format("--db '{0}' --rate 100000", rDatabaseFile.string())}) {}

LeaderboardProcess::LeaderboardProcess(const Options& rOptions)
    : mProcess(fmt::format("'{0}' --port 0 {1}", Program().string(), rOptions.Words)) {
    if (std::fscanf(mProcess.Output(), " http://127.0.0.1:%d/", &mPort) != 1)
        throw IoError("The leaderboard service did not start.");
}

} // namespace Orvane::Testing
