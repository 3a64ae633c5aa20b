#include "tests/support/LeaderboardProcess.h"

#include "engine/base/Errors.h"
#include "engine/platform/Paths.h"

#include <csignal>

namespace Orvane::Testing {

std::filesystem::path LeaderboardProcess::Program() {
    return Paths::ProgramFolder() / "mossgrove-leaderboard";
}

LeaderboardProcess::LeaderboardProcess(const std::filesystem::path& rDatabaseFile) {
    const std::string command =
        fmt::format("echo $$; exec '{0}' --port 0 --db '{1}'", Program().string(), rDatabaseFile.string());
    mOutput = popen(command.c_str(), "r");
    if (!mOutput || std::fscanf(mOutput, "%d http://127.0.0.1:%d/", &mProcessId, &mPort) != 2)
        throw IoError("The leaderboard service did not start.");
}

LeaderboardProcess::~LeaderboardProcess() {
    kill(mProcessId, SIGTERM);
    pclose(mOutput);
}

} // namespace Orvane::Testing
